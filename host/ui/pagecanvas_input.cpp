// What the canvas does with the pointer and the keys.

#include "dragreader.h"
#include "eventguard.h"
#include "keyboardfocus.h"
#include "pagecanvas.h"

namespace host::ui {
namespace {

constexpr double ZOOM_PER_NOTCH = 1.2;

std::uint32_t modifiersOf(unsigned state)
{
    // Drops the other bits of the state, such as Caps Lock and the pointer's buttons.
    return (state & GDK_SHIFT_MASK ? MODIFIER_SHIFT : 0) | (state & GDK_CONTROL_MASK ? MODIFIER_CONTROL : 0);
}

std::optional<AVDevPoint> arrowDirection(unsigned keyValue)
{
    switch (keyValue) {
    case GDK_KEY_Left:
        return AVDevPoint{-1, 0};
    case GDK_KEY_Right:
        return AVDevPoint{1, 0};
    case GDK_KEY_Up:
        return AVDevPoint{0, -1};
    case GDK_KEY_Down:
        return AVDevPoint{0, 1};
    default:
        return std::nullopt;
    }
}

/// The key's character, or 0 for a key that is not for tools.
int toolKey(unsigned keyValue)
{
    // Both Delete keys count as one. Tab gives 0, so pressKey reports it as unused and GTK can
    // move the focus with it.
    if (keyValue == GDK_KEY_Delete || keyValue == GDK_KEY_KP_Delete)
        return KEY_DELETE;
    return keyValue == GDK_KEY_Tab ? 0 : static_cast<int>(gdk_keyval_to_unicode(keyValue));
}

/// To the right and downwards.
pdf::Point notchesOf(const GdkEventScroll& event)
{
    switch (event.direction) {
    case GDK_SCROLL_UP:
        return {0, -1};
    case GDK_SCROLL_DOWN:
        return {0, 1};
    case GDK_SCROLL_LEFT:
        return {-1, 0};
    case GDK_SCROLL_RIGHT:
        return {1, 0};
    default:
        // Smooth scrolling comes as fractions of a notch: a delta_y of 0.25 moves the view by 12
        // pixels.
        return {event.delta_x, event.delta_y};
    }
}

} // namespace

void PageCanvas::movePointer(AVDevPoint position, std::uint32_t modifiers)
{
    if (m_application.acceptsInput())
        m_application.movePointer(toDevice(position), modifiers);
}

void PageCanvas::press(AVDevPoint position, std::uint32_t modifiers, const PointerSource& polls)
{
    if (!m_application.acceptsInput())
        return;
    takeKeyboardFocus(get_window()->get_toplevel()->gobj());
    // Makes the canvas the focus widget of its window, so that the keys that follow reach
    // on_key_press_event.
    grab_focus();

    // The application pulls positions through this function for as long as the tool's loop lasts.
    // The main loop does not get to draw meanwhile, so the screen is brought up to date from here.
    m_application.click(toDevice(position), modifiers, [&]() -> std::optional<AVDevPoint> {
        const std::optional<AVDevPoint> next = polls();
        // Goes up with the first position, so a tool that never polls can still draw through
        // drawNow. While it is up, drawNow does nothing and the test of m_nextUpdate decides.
        m_inMouseLoop = next.has_value();
        if (!next)
            return std::nullopt;
        if (Clock::now() >= m_nextUpdate)
            updateScreen();
        // Converted after the update and with the aperture of this moment, since the view may have
        // scrolled during the loop.
        return toDevice(*next);
    });
    // A tool may leave its loop before the polls run out, and the flag would then keep drawNow
    // switched off.
    m_inMouseLoop = false;
}

bool PageCanvas::pressKey(unsigned keyValue, std::uint32_t modifiers)
{
    if (!m_application.acceptsInput())
        return false;
    // Arrow keys scroll whatever the modifiers are, and never reach the tool.
    if (const auto direction = arrowDirection(keyValue)) {
        view().scrollBy(direction->x * SCROLL_STEP, direction->y * SCROLL_STEP);
        return true;
    }
    const int key = toolKey(keyValue);
    return key != 0 && m_application.pressKey(key, modifiers);
}

bool PageCanvas::on_motion_notify_event(GdkEventMotion* event)
{
    guarded(m_application, [&] { movePointer(pixelAt(event->x, event->y), modifiersOf(event->state)); });
    return true;
}

bool PageCanvas::on_button_press_event(GdkEventButton* event)
{
    // GDK reports a double click as an extra event besides its two plain presses. Taking only
    // plain ones counts each press once.
    if (event->type != GDK_BUTTON_PRESS || event->button != GDK_BUTTON_PRIMARY)
        return false;
    guarded(m_application, [&] {
        // The reader gets updateScreen itself, because drawNow does nothing while m_inMouseLoop is
        // set.
        DragReader reader(*event, [this] { updateScreen(); });
        press(pixelAt(event->x, event->y), modifiersOf(event->state), [&] { return reader.poll(); });
    });
    return true;
}

bool PageCanvas::on_scroll_event(GdkEventScroll* event)
{
    if (!m_application.acceptsInput())
        return true;
    guarded(m_application, [&] {
        const pdf::Point notches = notchesOf(*event);
        const AVDevPoint distance = {int(notches.x * SCROLL_STEP), int(notches.y * SCROLL_STEP)};
        // The zoom is a power, so two half notches equal a whole one; from 1.0, a notch up gives
        // 1.2 and a notch down about 0.83. Shift swaps the axes, which lets an ordinary wheel
        // scroll sideways.
        if (event->state & GDK_CONTROL_MASK)
            m_application.zoomTo(view().zoom() * std::pow(ZOOM_PER_NOTCH, -notches.y),
                                 toDevice(pixelAt(event->x, event->y)));
        else if (event->state & GDK_SHIFT_MASK)
            view().scrollBy(distance.y, distance.x);
        else
            view().scrollBy(distance.x, distance.y);
    });
    return true;
}

bool PageCanvas::on_key_press_event(GdkEventKey* event)
{
    bool used = false;
    // The state in a key event is the one before the key, so Shift's own press lacks the Shift
    // bit. onModifierKey asks the device instead.
    if (event->is_modifier)
        onModifierKey();
    else
        guarded(m_application, [&] { used = pressKey(event->keyval, modifiersOf(event->state)); });
    return used;
}

bool PageCanvas::on_key_release_event(GdkEventKey* event)
{
    if (event->is_modifier)
        onModifierKey();
    return false;
}

// A tool's cursor shows what a click would do, and the modifiers change that.
void PageCanvas::onModifierKey()
{
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(get_display()->gobj()));
    AVDevPoint position;
    GdkModifierType state{};
    gdk_window_get_device_position(get_window()->gobj(), pointer, &position.x, &position.y, &state);
    // The pointer may be over another widget or window while the canvas has the keyboard; its
    // position then means nothing to the tool.
    if (gdk_device_get_window_at_position(pointer, nullptr, nullptr) == get_window()->gobj())
        guarded(m_application, [&] { movePointer(position, modifiersOf(state)); });
}

} // namespace host::ui
