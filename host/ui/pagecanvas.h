#pragma once

#include "application.h"
#include "cursors.h"
#include "viewpainter.h"

#include <chrono>
#include <gtkmm/drawingarea.h>

namespace host::ui {

/// How many pixels an arrow key, a notch of the wheel or a scrollbar's step moves the view.
inline constexpr int SCROLL_STEP = 48;

/// Shows the active document's view and passes the user's input on. Positions are in the canvas's own pixels, and
/// modifiers are MODIFIER_* bits.
class PageCanvas : public Gtk::DrawingArea
{
public:
    explicit PageCanvas(Application& application);

    // What the canvas does with its events. Without a document, or while the application is busy, nothing.

    void movePointer(AVDevPoint position, std::uint32_t modifiers);
    /// Returns when the tool's mouse loop, which gets its positions from `polls`, has ended.
    void press(AVDevPoint position, std::uint32_t modifiers, const PointerSource& polls);
    /// Takes a GDK_KEY_* value and says whether the key was used.
    bool pressKey(unsigned keyValue, std::uint32_t modifiers);

    /// Where a point of the page on view is now; possibly outside the canvas. Both need a document.
    AVDevPoint positionOf(pdf::Point pagePoint) const;
    void scrollIntoView(pdf::Point pagePoint);

    /// Queues a redraw if the view has changed since it was last drawn.
    void refresh();
    /// In a mouse loop, drawing is left to the next poll at which there is time for it.
    void drawNow();
    void showCursor(const Cursor& cursor);

private:
    using Clock = std::chrono::steady_clock;
    using Appearance = std::pair<std::uint64_t, std::uint64_t>;

    void on_realize() override;
    void on_size_allocate(Gtk::Allocation& allocation) override;
    bool on_draw(const Cairo::RefPtr<Cairo::Context>& context) override;
    bool on_motion_notify_event(GdkEventMotion* event) override;
    bool on_button_press_event(GdkEventButton* event) override;
    bool on_scroll_event(GdkEventScroll* event) override;
    bool on_key_press_event(GdkEventKey* event) override;
    bool on_key_release_event(GdkEventKey* event) override;

    PageView& view() const { return m_application.activeDocument()->view; }
    AVDevPoint toDevice(AVDevPoint position) const;
    Appearance appearance() const;
    void updateScreen();
    void paintNotice(const Cairo::RefPtr<Cairo::Context>& context, const std::string& text);
    void onModifierKey();

    Application& m_application;
    ViewPainter m_painter;
    CursorCache m_cursors;
    Appearance m_drawn;
    bool m_inMouseLoop = false;
    Clock::time_point m_nextUpdate; ///< of the screen, while a mouse loop lags behind the pointer
};

} // namespace host::ui
