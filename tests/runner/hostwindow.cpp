/*
 * Works the host's window from scripts: labels are looked up among the GTK widgets, while points
 * of the page become device pixels, are scrolled into view and reach the canvas as pointer input.
 * Lookups of a required item raise when nothing fits, and presses, menu choices, opening and
 * saving first activate the window. Pointer, key and colour calls go through the active document,
 * so one must be open before them.
 */
#include "hostwindow.h"

#include "script.h"
#include "widgets.h"

namespace scenario {
namespace {

/// Gives the pixels of a line through the corners one by one, from the one after the first corner.
class PixelWalk
{
public:
    explicit PixelWalk(std::vector<AVDevPoint> corners) : m_corners(std::move(corners)) {}

    std::optional<AVDevPoint> next()
    {
        // The position is kept between calls, so a call resumes inside the segment. A segment that
        // is used up, or has no length because its corners coincide, is passed over and the step
        // count starts again. A single corner yields no pixel.
        for (; m_target < m_corners.size(); ++m_target, m_step = 0) {
            const AVDevPoint from = m_corners[m_target - 1];
            const AVDevPoint to = m_corners[m_target];
            // The longer axis sets the number of steps, so the line has no gaps. From (0, 0) to
            // (4, 2) there are 4 steps: (1, 1), (2, 1), (3, 2) and (4, 2).
            const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
            if (m_step < steps) {
                const double share = double(++m_step) / steps;
                return AVDevPoint{between(from.x, to.x, share), between(from.y, to.y, share)};
            }
        }
        return std::nullopt;
    }

private:
    static int between(int from, int to, double share) { return int(std::lround(std::lerp(from, to, share))); }

    std::vector<AVDevPoint> m_corners;
    std::size_t m_target = 1;
    int m_step = 0;
};

std::string labelOfItem(GtkWidget* item)
{
    if (GTK_IS_TOOL_BUTTON(item))
        return gtk_tool_button_get_label(GTK_TOOL_BUTTON(item));
    // An item that opens a submenu gets an empty label, so a command is not confused with a menu
    // of the same name.
    return gtk_menu_item_get_submenu(GTK_MENU_ITEM(item)) ? "" : shownText(item);
}

} // namespace

host::Document& HostWindow::document()
{
    require(application().activeDocument(), "no document is open");
    return *application().activeDocument();
}

void HostWindow::open(const std::filesystem::path& file)
{
    alertingOnFailure([&] { application().open(file); });
}

void HostWindow::save(const std::filesystem::path& file)
{
    // Called for its check alone: without a document the script fails here, before any alert.
    document();
    alertingOnFailure([&] { application().save(file); });
}

void HostWindow::alertingOnFailure(const std::function<void()>& command)
{
    require(!application().isBusy(), "the command is disabled while a dialog is up");
    activateWindowOf(GTK_WIDGET(m_viewer.window().gobj()));
    try {
        command();
    } catch (...) {
        // The text is fetched while the exception is still being handled; the rethrow then lets
        // the script fail as well.
        application().frontend().alert(host::currentErrorText());
        throw;
    }
}

GtkWidget* HostWindow::findItem(GType type, const Label& label)
{
    for (GtkWidget* candidate : widgetsOfType(GTK_WIDGET(m_viewer.window().gobj()), type))
        if (label.matches(labelOfItem(candidate)))
            return candidate;
    return nullptr;
}

GtkWidget* HostWindow::item(GType type, const Label& label)
{
    GtkWidget* found = findItem(type, label);
    require(found, "the host's window has no " + label.quoted());
    return found;
}

GtkWidget* HostWindow::enabledItem(GType type, const Label& label)
{
    GtkWidget* found = item(type, label);
    // GTK counts a widget as insensitive also when one of its parents is.
    require(gtk_widget_is_sensitive(found), label.quoted() + " is disabled");
    activateWindowOf(GTK_WIDGET(m_viewer.window().gobj()));
    return found;
}

void HostWindow::pressTool(const Label& label)
{
    gtk_button_clicked(GTK_BUTTON(gtk_bin_get_child(GTK_BIN(enabledItem(GTK_TYPE_TOOL_BUTTON, label)))));
}

bool HostWindow::isToolEnabled(const Label& label)
{
    return gtk_widget_is_sensitive(item(GTK_TYPE_TOOL_BUTTON, label));
}

bool HostWindow::isToolPressed(const Label& label)
{
    return gtk_toggle_tool_button_get_active(GTK_TOGGLE_TOOL_BUTTON(item(GTK_TYPE_TOGGLE_TOOL_BUTTON, label)));
}

bool HostWindow::hasMenuItem(const Label& label)
{
    return findItem(GTK_TYPE_MENU_ITEM, label) != nullptr;
}

void HostWindow::chooseMenuItem(const Label& label)
{
    gtk_menu_item_activate(GTK_MENU_ITEM(enabledItem(GTK_TYPE_MENU_ITEM, label)));
}

bool HostWindow::isMenuItemEnabled(const Label& label)
{
    return gtk_widget_is_sensitive(item(GTK_TYPE_MENU_ITEM, label));
}

AVDevPoint HostWindow::reach(AVDevPoint device)
{
    host::PageView& view = document().view;
    const AVDevRect shown = view.aperture();
    // Right and bottom edges lie outside the aperture. A point that is out of view is scrolled to
    // the middle: with 800 by 600 pixels shown, (1000, 300) asks for the origin (600, 0). The
    // aperture is read again afterwards, because the scroll has moved it.
    if (device.x < shown.left || device.x >= shown.right || device.y < shown.top || device.y >= shown.bottom)
        view.scrollTo({device.x - (shown.right - shown.left) / 2, device.y - (shown.bottom - shown.top) / 2});
    return {device.x - view.aperture().left, device.y - view.aperture().top};
}

void HostWindow::movePointer(host::pdf::Point point, std::uint32_t modifiers)
{
    m_viewer.window().canvas().movePointer(reach(document().view.toDevice(point)), modifiers);
}

void HostWindow::drag(const std::vector<host::pdf::Point>& points, std::uint32_t modifiers)
{
    // Needs at least one point. The pointer is brought to the start before the button goes down.
    movePointer(points.front(), modifiers);

    std::vector<AVDevPoint> corners;
    for (const host::pdf::Point point : points)
        corners.push_back(document().view.toDevice(point));
    PixelWalk walk(corners);
    // The corners stay in device coordinates, which scrolling does not shift. Each pixel gets its
    // place on the canvas only when it is asked for, since an earlier one may have scrolled the
    // view.
    m_viewer.window().canvas().press(reach(corners.front()), modifiers, [&]() -> std::optional<AVDevPoint> {
        const std::optional<AVDevPoint> pixel = walk.next();
        return pixel ? std::optional(reach(*pixel)) : std::nullopt;
    });
}

void HostWindow::pressKey(unsigned keyValue)
{
    document();
    m_viewer.window().canvas().pressKey(keyValue, 0);
}

std::array<int, 3> HostWindow::colorAt(host::pdf::Point point)
{
    const AVDevPoint position = reach(document().view.toDevice(point));
    const auto pixel = Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, 1, 1);
    const auto context = Cairo::Context::create(pixel);
    // Shifts the canvas so that the wanted place falls on the surface's single pixel: for (120,
    // 45) the drawing moves by (-120, -45).
    context->translate(-position.x, -position.y);
    gtk_widget_draw(GTK_WIDGET(m_viewer.window().canvas().gobj()), context->cobj());

    const Glib::RefPtr<Gdk::Pixbuf> picture = Gdk::Pixbuf::create(pixel, 0, 0, 1, 1);
    const guint8* channels = picture->get_pixels();
    return {channels[0], channels[1], channels[2]};
}

void HostWindow::waitUntilDrawn()
{
    handleEvents();
    m_viewer.waitUntilDrawn();
}

} // namespace scenario
