#pragma once

#include "pointertrail.h"

#include <functional>
#include <gdk/gdk.h>
#include <memory>
#include <vector>

namespace host::ui {

/// The pixel in which a pointer position lies.
AVDevPoint pixelAt(double x, double y);

/// Follows one drag by reading the display's events itself. The main loop does not run meanwhile, so no command,
/// timer or window handler can; presses are dropped, and the other events are handed back when the reader ends.
class DragReader
{
public:
    /// `beforeWaiting` is called whenever the tool has caught up with the pointer.
    DragReader(const GdkEventButton& press, std::function<void()> beforeWaiting);
    DragReader(const DragReader&) = delete;
    ~DragReader();

    /// The next position in the window that was pressed, or nothing once the button is up.
    std::optional<AVDevPoint> poll();

private:
    using Event = std::unique_ptr<GdkEvent, decltype(&gdk_event_free)>;

    void waitForMovement();
    void readEvents();
    void take(Event event);
    bool isButtonDown() const;
    AVDevPoint positionOf(const GdkEvent& event) const;

    GdkEventButton m_press;
    std::function<void()> m_beforeWaiting;
    PointerTrail m_trail;
    std::vector<Event> m_postponed;
};

} // namespace host::ui
