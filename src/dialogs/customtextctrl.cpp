/*
 * Provides a text field that undoes refused edits and reports focus changes as command events.
 * TryBefore() meets wxEVT_TEXT ahead of the bound handlers and lets takeBackRefusedEdit() either
 * remember the new text or restore the last allowed one.
 */
#include "customtextctrl.h"

#include "controls.h"
#include "customnumericvalidator.h"

wxDEFINE_EVENT(EVT_CUSTOM_TEXT_FOCUS_SET, wxCommandEvent);
wxDEFINE_EVENT(EVT_CUSTOM_TEXT_FOCUS_LOST, wxCommandEvent);

// The button height is measured once, on a temporary button, and reused by DoGetBestSize(). The
// initial value counts as allowed without being checked.
CustomTextCtrl::CustomTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& position,
                               const wxSize& size, long style, const wxValidator& validator, const wxString& name)
    : wxTextCtrl(parent, id, value, position, size, style, validator, name),
      m_buttonHeight(measureControlWidth(parent, "0", ControlKind::Button).y), m_lastAllowedText(value)
{
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) { reportFocus(event, EVT_CUSTOM_TEXT_FOCUS_SET); });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) { reportFocus(event, EVT_CUSTOM_TEXT_FOCUS_LOST); });
}

void CustomTextCtrl::allowOnly(TextCheck isAllowed)
{
    m_isAllowed = std::move(isAllowed);
}

void CustomTextCtrl::ChangeValue(const wxString& value)
{
    // ChangeValue() raises no event that would update this, so without the line a refused edit
    // would bring back an older text.
    m_lastAllowedText = value;
    wxTextCtrl::ChangeValue(value);
}

wxSize CustomTextCtrl::DoGetBestSize() const
{
    return {wxTextCtrl::DoGetBestSize().x, m_buttonHeight};
}

bool CustomTextCtrl::TryBefore(wxEvent& event)
{
    // Returning true ends the event's processing, which keeps the refused text from the listeners.
    if (event.GetEventType() == wxEVT_TEXT && takeBackRefusedEdit())
        return true;
    return wxTextCtrl::TryBefore(event);
}

bool CustomTextCtrl::takeBackRefusedEdit()
{
    if (!m_isAllowed || m_isAllowed(GetValue())) {
        m_lastAllowedText = GetValue();
        return false;
    }
    // If "12" becomes "12a" in a digits-only field, "12" returns. The base call raises no
    // wxEVT_TEXT, so this does not trigger itself again.
    wxTextCtrl::ChangeValue(m_lastAllowedText);
    SetInsertionPointEnd();
    return true;
}

void CustomTextCtrl::reportFocus(wxFocusEvent& event, wxEventType type)
{
    // Lets the toolkit go on with its own focus handling, which the native field needs.
    event.Skip();
    // A window that is being destroyed takes the focus from its fields when its listeners are already gone.
    if (IsBeingDeleted())
        return;
    wxCommandEvent report(type, GetId());
    ProcessWindowEvent(report);
}

CustomTextCtrl* createNumericText(wxWindow* parent, int numericFlags, int width, long style)
{
    auto* text = new CustomTextCtrl(parent, wxID_ANY, {}, wxDefaultPosition, {width, wxDefaultCoord}, style,
                                    CustomNumericValidator(numericFlags));
    text->allowOnly(
        [numericFlags](const wxString& typed) { return CustomNumericValidator(numericFlags).isAllowedText(typed); });
    return text;
}
