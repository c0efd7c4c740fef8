#pragma once

#include "label.h"
#include "viewer.h"

#include <array>

namespace scenario {

/// The host's window as a user works it. What is missing or disabled raises.
class HostWindow
{
public:
    host::Application& application() { return m_viewer.application(); }
    host::Document& document();

    // When these fail, the user gets the host's alert first.
    void open(const std::filesystem::path& file);
    void save(const std::filesystem::path& file);

    void pressTool(const Label& label);
    bool isToolEnabled(const Label& label);
    bool isToolPressed(const Label& label);

    bool hasMenuItem(const Label& label);
    void chooseMenuItem(const Label& label);
    bool isMenuItemEnabled(const Label& label);

    // Points are in the user space of the page on view, which is scrolled to them.
    void movePointer(host::pdf::Point point, std::uint32_t modifiers);
    /// With one point it is a click.
    void drag(const std::vector<host::pdf::Point>& points, std::uint32_t modifiers);
    void pressKey(unsigned keyValue);

    /// What the canvas shows there, as red, green and blue from 0 to 255.
    std::array<int, 3> colorAt(host::pdf::Point point);

    void waitUntilDrawn();

private:
    GtkWidget* findItem(GType type, const Label& label);
    GtkWidget* item(GType type, const Label& label);
    GtkWidget* enabledItem(GType type, const Label& label);
    void alertingOnFailure(const std::function<void()>& command);
    /// Scrolls the device point into view if need be, and gives its place on the canvas.
    AVDevPoint reach(AVDevPoint device);

    host::ui::Viewer m_viewer;
};

} // namespace scenario
