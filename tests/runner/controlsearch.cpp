/*
 * Finds controls in a wxWidgets window, either by a depth-first search with a test or by their
 * position relative to a sibling.
 */
#include "controlsearch.h"

#include <optional>
#include <wx/combobox.h>
#include <wx/nonownedwnd.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

namespace scenario {
namespace {

/// How far a reader goes from `start` to `control`: down, then right. Nothing for a control that comes before it.
std::optional<std::pair<int, int>> readingDistance(const wxWindow& start, const wxWindow& control)
{
    const wxPoint offset = control.GetPosition() - start.GetPosition();
    // Pairs compare their first part first, so the same row beats any lower one: (0, 70) comes
    // before (30, 0). A control to the left on the same row is negative and drops out, as does the
    // start itself.
    const std::pair distance(isOnRowOf(start, control) ? 0 : offset.y, offset.x);
    return distance > std::pair(0, 0) ? std::optional(distance) : std::nullopt;
}

} // namespace

wxWindow* findControl(wxWindow& window, const ControlTest& test)
{
    for (wxWindow* child : window.GetChildren()) {
        // Skipping a hidden child skips everything inside it.
        if (!child->IsShown() || isA<wxNonOwnedWindow>(*child))
            continue;
        if (wxWindow* found = test(*child) ? child : findControl(*child, test))
            return found;
    }
    return nullptr;
}

// The start needs a parent, and only its siblings are considered.
wxWindow* inputAfter(wxWindow& start)
{
    wxWindow* nearest = nullptr;
    for (wxWindow* sibling : start.GetParent()->GetChildren()) {
        const auto distance = readingDistance(start, *sibling);
        if (distance && sibling->IsShown() && isInput(*sibling) &&
            (!nearest || distance < readingDistance(start, *nearest)))
            nearest = sibling;
    }
    return nearest;
}

bool isInput(wxWindow& control)
{
    return isA<wxTextCtrl, wxComboBox, wxSlider>(control);
}

bool isOnRowOf(const wxWindow& control, const wxWindow& other)
{
    // Not symmetric: the middle of the first has to lie within the height of the second.
    const int middle = control.GetPosition().y + control.GetSize().y / 2;
    return middle >= other.GetRect().GetTop() && middle <= other.GetRect().GetBottom();
}

} // namespace scenario
