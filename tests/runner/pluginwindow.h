#pragma once

#include "label.h"

#include <optional>
#include <wx/dialog.h>

class wxListCtrl;

namespace scenario {

/// The innermost modal dialog of the plug-in that is up, message boxes aside, or null.
wxDialog* frontModalDialog();

/// A window of the plug-in as a user works it. A control that is missing or hidden raises Failure, and so does
/// acting on one that is disabled. An action that opens a modal dialog returns when that has closed.
class PlugInWindow
{
public:
    static std::optional<PlugInWindow> findFront();
    /// Raises when no window is up.
    static PlugInWindow front();

    std::string title() const;

    void press(const Label& label);
    void check(const Label& label, bool on);
    /// Of a slider with a field beside it, the field is typed into. The control keeps the focus.
    void enter(const Label& label, const std::string& value);
    void slide(const Label& label, int value);
    void leaveControl();
    void pressKey(unsigned keyValue);
    void chooseInPopupMenu(const Label& label);
    void clickCloseBox();

    /// The last one is selected last.
    void selectRows(const std::vector<std::string>& names);
    /// As a double click does.
    void activateRow(const std::string& name);
    /// Without the mark of a built-in colour, and with that of a reserved name in English.
    std::vector<std::string> rows() const;

    /// Whether there is such a button and it can be pressed.
    bool offers(const Label& label) const;
    /// Whether there is such a field, combo box or slider and it can be set.
    bool offersInput(const Label& label) const;
    /// Of the button or check box of that label, or else of the control that follows the label.
    bool isEnabled(const Label& label) const;
    /// "on" or "off".
    std::string stateOf(const Label& label) const;
    std::string valueOf(const Label& label) const;
    std::vector<std::string> choicesOf(const Label& label) const;

    /// Raises when a text is cut short, reaches out of the window or lies over another.
    void requireLegible() const;

private:
    explicit PlugInWindow(wxTopLevelWindow& window) : m_window(window) {}

    wxWindow* findButton(const Label& label) const;
    wxWindow& button(const Label& label) const;
    /// The control that follows the label or has that name.
    wxWindow* findInput(const Label& label) const;
    wxWindow& inputAt(const Label& label) const;
    /// The same, but the field beside a slider in place of the slider.
    wxWindow& fieldAt(const Label& label) const;
    wxListCtrl& list() const;

    wxTopLevelWindow& m_window;
};

} // namespace scenario
