// Finding the plug-in's windows and their controls, and reading them.

#include "pluginwindow.h"

#include "application.h"
#include "controlsearch.h"
#include "script.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace scenario {
namespace {

/// The newest first. The frames that stand for the host's window are not among them.
std::vector<wxTopLevelWindow*> shownWindows()
{
    const NativeWindow hostWindow = host::Application::current().frontend().nativeWindow();
    std::vector<wxTopLevelWindow*> shown;
    // wxWidgets appends windows as they are created, so inserting at the front turns the order
    // round.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* top = dynamic_cast<wxTopLevelWindow*>(window);
            top && top->IsShown() && top->GetHandle() != hostWindow)
            shown.insert(shown.begin(), top);
    return shown;
}

// GetLabelText leaves out the mnemonic marks. The cast is unchecked, so callers must have made
// sure by isA that the control is a wxControl.
bool isLabelled(wxWindow& control, const Label& label)
{
    return label.matches(static_cast<wxControl&>(control).GetLabelText().utf8_string());
}

/// A picture button's name is its tip.
bool isNamed(const wxWindow& control, const Label& label)
{
    return label.matches(control.GetName().utf8_string()) || label.matches(control.GetToolTipText().utf8_string());
}

} // namespace

wxDialog* frontModalDialog()
{
    // Player's timer may look before the host has been built; with no window, the current
    // application is not asked for, as shownWindows() would do.
    if (wxTopLevelWindows.empty())
        return nullptr;
    // Newest first, so of two nested dialogs the inner one is found.
    for (wxTopLevelWindow* window : shownWindows())
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
            return dialog;
    return nullptr;
}

std::optional<PlugInWindow> PlugInWindow::findFront()
{
    // A modal dialog goes before a newer window that is not modal, because it holds the input.
    if (wxDialog* dialog = frontModalDialog())
        return PlugInWindow(*dialog);
    const std::vector<wxTopLevelWindow*> shown = shownWindows();
    return shown.empty() ? std::nullopt : std::optional(PlugInWindow(*shown.front()));
}

PlugInWindow PlugInWindow::front()
{
    const std::optional<PlugInWindow> window = findFront();
    require(window.has_value(), "no window of the plug-in is up");
    return *window;
}

std::string PlugInWindow::title() const
{
    return m_window.GetTitle().utf8_string();
}

wxWindow* PlugInWindow::findButton(const Label& label) const
{
    // Matches the visible label or else the name and tip, so that picture buttons are found too.
    return findControl(m_window, [&](wxWindow& control) {
        return isA<wxButton, wxRadioButton, wxCheckBox>(control) &&
               (isLabelled(control, label) || isNamed(control, label));
    });
}

wxWindow& PlugInWindow::button(const Label& label) const
{
    wxWindow* found = findButton(label);
    require(found, inQuotes(title()) + " shows no button or check box " + label.quoted());
    return *found;
}

wxWindow* PlugInWindow::findInput(const Label& label) const
{
    // A caption is looked for first, and a radio button may serve as one. If it is found, the
    // input after it is the answer, even if that is null; the name is tried just when no caption
    // matches.
    wxWindow* caption = findControl(m_window, [&](wxWindow& control) {
        return isA<wxStaticText, wxRadioButton>(control) && isLabelled(control, label);
    });
    const auto hasThatName = [&](wxWindow& control) { return isInput(control) && isNamed(control, label); };
    return caption ? inputAfter(*caption) : findControl(m_window, hasThatName);
}

wxWindow& PlugInWindow::inputAt(const Label& label) const
{
    wxWindow* input = findInput(label);
    require(input, inQuotes(title()) + " shows no field, combo box or slider " + label.quoted());
    return *input;
}

wxWindow& PlugInWindow::fieldAt(const Label& label) const
{
    wxWindow& input = inputAt(label);
    // A slider reached by its caption gives way to a text field next to it on the same row. A
    // slider that itself bears the name is kept.
    wxWindow* next = isA<wxSlider>(input) && !isNamed(input, label) ? inputAfter(input) : nullptr;
    return next && isA<wxTextCtrl>(*next) && isOnRowOf(input, *next) ? *next : input;
}

wxListCtrl& PlugInWindow::list() const
{
    wxWindow* found = findControl(m_window, isA<wxListCtrl>);
    require(found, inQuotes(title()) + " shows no list");
    return static_cast<wxListCtrl&>(*found);
}

std::vector<std::string> PlugInWindow::rows() const
{
    const wxListCtrl& control = list();
    // Looked up in the shown language, with its leading blank, so that "Red [Default]" becomes
    // "Red".
    const wxString builtInMark = wxString::FromUTF8(translated(" [Default]"));
    const std::string reservedMark = " [Reserved Name]";
    std::vector<std::string> names;
    for (int row = 0; row < control.GetItemCount(); ++row) {
        // The name is read from the last column.
        wxString name = control.GetItemText(row, control.GetColumnCount() - 1);
        name.Replace(builtInMark, "");
        // Put back into English, so that a script reads the same in whichever language the plug-in
        // shows.
        name.Replace(wxString::FromUTF8(translated(reservedMark)), reservedMark);
        names.push_back(name.utf8_string());
    }
    return names;
}

bool PlugInWindow::offers(const Label& label) const
{
    // A missing button counts as not offered and does not raise.
    const wxWindow* found = findButton(label);
    return found && found->IsEnabled();
}

bool PlugInWindow::offersInput(const Label& label) const
{
    const wxWindow* found = findInput(label);
    return found && found->IsEnabled();
}

bool PlugInWindow::isEnabled(const Label& label) const
{
    // A button goes first. Without one, fieldAt() raises if there is no input either, so a
    // misspelt label does not pass for a disabled control.
    return findButton(label) ? offers(label) : fieldAt(label).IsEnabled();
}

std::string PlugInWindow::stateOf(const Label& label) const
{
    wxWindow& control = button(label);
    if (const auto* box = dynamic_cast<wxCheckBox*>(&control))
        return box->GetValue() ? "on" : "off";
    const auto* radio = dynamic_cast<wxRadioButton*>(&control);
    // button() also finds plain push buttons, which have no state.
    require(radio, label.quoted() + " is neither a check box nor a radio button");
    return radio->GetValue() ? "on" : "off";
}

std::string PlugInWindow::valueOf(const Label& label) const
{
    // What is neither slider nor combo box is cast to a text field unchecked, so isInput must not
    // let in another kind.
    wxWindow& control = fieldAt(label);
    if (const auto* slider = dynamic_cast<wxSlider*>(&control))
        return std::to_string(slider->GetValue());
    // With nothing selected there is no index to read, and the value is empty.
    if (const auto* combo = dynamic_cast<wxComboBox*>(&control))
        return combo->GetSelection() == wxNOT_FOUND ? "" : combo->GetString(combo->GetSelection()).utf8_string();
    return static_cast<wxTextCtrl&>(control).GetValue().utf8_string();
}

std::vector<std::string> PlugInWindow::choicesOf(const Label& label) const
{
    const auto* combo = dynamic_cast<wxComboBox*>(&inputAt(label));
    require(combo, label.quoted() + " is no combo box");
    std::vector<std::string> choices;
    for (const wxString& choice : combo->GetStrings())
        choices.push_back(choice.utf8_string());
    return choices;
}

} // namespace scenario
