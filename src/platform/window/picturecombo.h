#pragma once

#include <wx/bmpcbox.h>

namespace platform {

/// A combo box of pictures with texts, in which nothing can be typed.
class PictureCombo : public wxBitmapComboBox
{
public:
    explicit PictureCombo(wxWindow* parent)
        : wxBitmapComboBox(parent, wxID_ANY, {}, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_READONLY)
    {
    }

private:
    // It has no text entry, and the toolkit would offer every key to that all the same.
    int GTKIMFilterKeypress(GdkEventKey*) const override { return false; }
};

} // namespace platform
