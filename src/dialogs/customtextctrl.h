#pragma once

#include <wx/textctrl.h>

#include <functional>

/// Unlike the toolkit's focus events, these travel up to the enclosing window. They carry the field's id alone.
extern const wxEventTypeTag<wxCommandEvent> EVT_CUSTOM_TEXT_FOCUS_SET;
extern const wxEventTypeTag<wxCommandEvent> EVT_CUSTOM_TEXT_FOCUS_LOST;

/// A text field that reports when it is entered and left.
class CustomTextCtrl : public wxTextCtrl
{
public:
    using TextCheck = std::function<bool(const wxString&)>;

    CustomTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = {},
                   const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                   const wxValidator& validator = wxDefaultValidator, const wxString& name = "text");

    /// Takes back every edit that leaves a text which fails the check, before any listener of wxEVT_TEXT hears of it.
    /// A validator sees keystrokes only; this also stops what is pasted. The check must pass the empty text.
    void allowOnly(TextCheck isAllowed);

    /// Like the toolkit's: no event is raised.
    void ChangeValue(const wxString& value) override;

protected:
    /// As high as the buttons and combo boxes that it stands among.
    wxSize DoGetBestSize() const override;
    bool TryBefore(wxEvent& event) override;

private:
    void reportFocus(wxFocusEvent& event, wxEventType type);
    bool takeBackRefusedEdit();

    int m_buttonHeight;
    TextCheck m_isAllowed;
    wxString m_lastAllowedText;
};

/// A field that takes, typed or pasted, only digits and what the NumericFlag bits allow.
CustomTextCtrl* createNumericText(wxWindow* parent, int numericFlags, int width = wxDefaultCoord, long style = 0);
