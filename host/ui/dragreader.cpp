/*
 * Turns the display's raw events during a drag into pixel positions for a tool that asks for them
 * in a loop. Each poll() reads events until the trail has something to give; if the queue runs dry
 * first, it calls the hook and naps up to ten times for 3 ms. Events that do not belong to the
 * drag are kept and put back by the destructor.
 */
#include "dragreader.h"

#include <thread>

namespace host::ui {
namespace {

constexpr std::chrono::milliseconds NAP{3};
constexpr int NAPS_PER_POLL = 10;

} // namespace

AVDevPoint pixelAt(double x, double y)
{
    // Rounding down keeps pixels left of or above the window apart: -0.5 gives -1, where a plain
    // cast would give 0.
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

DragReader::DragReader(const GdkEventButton& press, std::function<void()> beforeWaiting)
    : m_press(press), m_beforeWaiting(std::move(beforeWaiting)), m_trail(pixelAt(press.x, press.y))
{
}

DragReader::~DragReader()
{
    for (const Event& event : m_postponed)
        gdk_event_put(event.get());
}

std::optional<AVDevPoint> DragReader::poll()
{
    readEvents();
    if (m_trail.isWaiting())
        waitForMovement();
    return m_trail.poll();
}

void DragReader::waitForMovement()
{
    m_beforeWaiting();
    for (int nap = 0; nap < NAPS_PER_POLL && m_trail.isWaiting(); ++nap) {
        std::this_thread::sleep_for(NAP);
        readEvents();
    }

    // A message box that came up during the drag takes the release for itself.
    if (m_trail.isWaiting() && !isButtonDown()) {
        readEvents();
        m_trail.release();
    }
}

void DragReader::readEvents()
{
    while (m_trail.isWaiting()) {
        Event event(gdk_display_get_event(gdk_window_get_display(m_press.window)), gdk_event_free);
        if (!event)
            return;
        take(std::move(event));
    }
}

void DragReader::take(Event event)
{
    switch (event->type) {
    case GDK_MOTION_NOTIFY:
        return m_trail.moveTo(positionOf(*event));
    case GDK_BUTTON_PRESS:
    case GDK_2BUTTON_PRESS:
    case GDK_3BUTTON_PRESS:
    case GDK_KEY_PRESS:
    case GDK_SCROLL:
        return;
    case GDK_BUTTON_RELEASE:
        if (event->button.button == m_press.button) {
            m_trail.moveTo(positionOf(*event));
            m_trail.release();
        }
        // The release is also handed back later, so that the toolkit sees the end of the press.
        [[fallthrough]];
    default:
        m_postponed.push_back(std::move(event));
    }
}

bool DragReader::isButtonDown() const
{
    GdkModifierType state{};
    gdk_window_get_device_position(m_press.window, m_press.device, nullptr, nullptr, &state);
    return state & GDK_BUTTON1_MASK;
}

AVDevPoint DragReader::positionOf(const GdkEvent& event) const
{
    double x = 0;
    double y = 0;
    gdk_event_get_root_coords(&event, &x, &y);
    // The event may belong to another window, so the pressed window's origin is worked out from
    // the press: 40 in the window and 340 on the screen give 300, and a later 352 becomes 52.
    return pixelAt(x - std::round(m_press.x_root - m_press.x), y - std::round(m_press.y_root - m_press.y));
}

} // namespace host::ui
