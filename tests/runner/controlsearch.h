#pragma once

#include <functional>
#include <wx/window.h>

namespace scenario {

using ControlTest = std::function<bool(wxWindow& control)>;

/// The first control on view in the window that passes the test, in tab order, or null.
wxWindow* findControl(wxWindow& window, const ControlTest& test);

/// The field, combo box or slider that a reader comes to next: to the right of `start`, or else below it.
wxWindow* inputAfter(wxWindow& start);

bool isInput(wxWindow& control);
bool isOnRowOf(const wxWindow& control, const wxWindow& other);

template <typename... Kinds>
bool isA(wxWindow& control)
{
    return (dynamic_cast<Kinds*>(&control) || ...);
}

} // namespace scenario
