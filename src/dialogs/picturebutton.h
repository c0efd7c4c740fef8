#pragma once

#include <wx/bmpbuttn.h>
#include <wx/popupwin.h>
#include <wx/sizer.h>
#include <wx/timer.h>

#include <functional>
#include <string>
#include <vector>

/// A button that is nothing but its picture. Its tip, which is also its window name and its accessible name, shows
/// when the pointer has rested on it for a second.
class PictureButton : public wxBitmapButton
{
public:
    /// An empty tip is never shown. The picture may be an invalid one.
    PictureButton(wxWindow* parent, const wxBitmap& picture, const wxString& tip, std::function<void()> onClick);

    /// An invalid picture leaves the former one.
    void setPictures(const wxBitmap& plain, const wxBitmap& underPointer);

private:
    void scheduleTip();
    void onTipTimer();
    void hideTip();

    wxString m_tipText;
    wxTimer m_tipTimer;
    wxPopupWindow* m_tip = nullptr;
};

/// A row of picture buttons of which one is selected, like radio buttons. Add it to a sizer, which then owns it.
class PictureChoice : public wxBoxSizer
{
public:
    /// A picture is two files of the resource folder: the name with "n.png", and under the pointer with "r.png".
    struct Option
    {
        wxString tip;
        std::string normal;
        std::string selected;
    };

    /// Starts with the first option. `onChosen` gets the index of every button that is clicked, once it is selected.
    PictureChoice(wxWindow* parent, const std::vector<Option>& options, std::function<void(int)> onChosen);

    int getSelection() const { return m_selection; }
    /// Does not call the listener.
    void setSelection(int index);

    void enable(bool enable);
    /// To enable or disable one option.
    PictureButton& button(int index) const { return *m_imageButtons.at(index).button; }

private:
    struct Entry
    {
        PictureButton* button;
        wxBitmap pictureNormal;
        wxBitmap pictureSelected;
        wxBitmap pictureHover;
        wxBitmap pictureHoverSelected;
    };

    void refreshImageButtons();

    std::vector<Entry> m_imageButtons;
    std::function<void(int)> m_onChosen;
    int m_selection = 0;
};
