#pragma once

#include "customnumericvalidator.h"
#include "customtextctrl.h"

#include <wx/sizer.h>
#include <wx/slider.h>

#include <functional>

/// A slider and, beside it, a text field for the same number. Add it to a sizer, which then owns it.
///
/// The slider follows every valid number that is typed, so it always holds the value to use. A text that is no valid
/// number may stand while the user types, and goes back to the last valid one when the field is left.
class SliderField : public wxBoxSizer
{
public:
    struct Format
    {
        int minimum = 0;
        int maximum = 100;
        int sliderWidth = 200;
        int maxLength = 3; ///< characters
        int numericFlags = NUMERIC_FLAG_NONE;
    };

    /// Starts at the minimum.
    SliderField(wxWindow* parent, const Format& format);

    /// Of a text such as "12.5", the whole part.
    int getValue() const;
    /// Calls no listener. A value out of range is clamped.
    void setValue(int value);

    /// What leaving the field does. Call it before acting on a field that may still have the focus.
    void commit();

    /// The text field was entered.
    std::function<void()> onEntered;
    /// A valid number was typed; the user may go on typing.
    std::function<void()> onTyped;
    /// The slider was moved, or the text field was left.
    std::function<void()> onSettled;

private:
    bool isValidNumber(const wxString& text) const;
    void onText();
    void onScroll();

    wxSlider* m_slider;
    CustomTextCtrl* m_text;
    wxString m_lastValidText;
};
