// What the canvas shows.

#include "pagecanvas.h"

namespace host::ui {
namespace {

constexpr std::chrono::milliseconds FRAME_TIME{16};

/// How far from the canvas's edge a point is brought when it is scrolled to.
constexpr int SCROLL_CLEARANCE = 32;

} // namespace

PageCanvas::PageCanvas(Application& application) : m_application(application)
{
    set_can_focus();
    set_hexpand();
    set_vexpand();
    add_events(Gdk::POINTER_MOTION_MASK | Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::SCROLL_MASK |
               Gdk::SMOOTH_SCROLL_MASK | Gdk::KEY_PRESS_MASK | Gdk::KEY_RELEASE_MASK);
}

AVDevPoint PageCanvas::positionOf(pdf::Point pagePoint) const
{
    const AVDevPoint device = view().toDevice(pagePoint);
    const AVDevRect aperture = view().aperture();
    // The aperture's top left corner in device space is the canvas's (0, 0). With aperture.left at
    // 480, device x 500 is canvas x 20; toDevice is the inverse.
    return {device.x - aperture.left, device.y - aperture.top};
}

AVDevPoint PageCanvas::toDevice(AVDevPoint position) const
{
    const AVDevRect aperture = view().aperture();
    return {position.x + aperture.left, position.y + aperture.top};
}

void PageCanvas::scrollIntoView(pdf::Point pagePoint)
{
    const auto [x, y] = view().toDevice(pagePoint);
    // Asks for a square around the point, not the point alone: x = 100 gives 68 to 132.
    view().scrollIntoView({x - SCROLL_CLEARANCE, y - SCROLL_CLEARANCE, x + SCROLL_CLEARANCE, y + SCROLL_CLEARANCE});
}

PageCanvas::Appearance PageCanvas::appearance() const
{
    // view() dereferences the active document, so it may only be reached when there is one.
    // Without one the pair is {0, 0}.
    return m_application.activeDocument() ? Appearance{view().revision(), view().changeCount()} : Appearance{};
}

void PageCanvas::refresh()
{
    // Skipping a held view leaves m_drawn as it was, so a refresh after the hold can still find
    // the difference.
    if (appearance() != m_drawn && !(m_application.activeDocument() && view().isHeld()))
        queue_draw();
}

void PageCanvas::drawNow()
{
    if (!m_inMouseLoop)
        updateScreen();
}

void PageCanvas::updateScreen()
{
    if (!get_realized())
        return;
    // The clock starts before the drawing so that m_nextUpdate can be set by what the drawing
    // cost.
    const Clock::time_point start = Clock::now();
    refresh();
    // The one way to have a widget drawn without running the main loop.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gdk_window_process_updates(get_window()->gobj(), FALSE);
    G_GNUC_END_IGNORE_DEPRECATIONS
    get_display()->flush();

    // However heavy the page, a tool gets at least half of the time to follow the pointer.
    const Clock::time_point end = Clock::now();
    // A drawing that took 50 ms is followed by a pause of 50 ms, one that took 5 ms by a pause of
    // 16. The polls in press() wait for this time.
    m_nextUpdate = end + std::max<Clock::duration>(end - start, FRAME_TIME);
}

void PageCanvas::showCursor(const Cursor& cursor)
{
    // There is no GDK window to set a cursor on before the widget is realized.
    if (!get_realized())
        return;
    get_window()->set_cursor(m_cursors.get(cursor));
    get_display()->flush();
}

void PageCanvas::on_realize()
{
    Gtk::DrawingArea::on_realize();
    // GDK would otherwise merge motion events, and the tools would see fewer points of a fast
    // stroke. The window exists only after the base class has realized the widget.
    get_window()->set_event_compression(false);
}

void PageCanvas::on_size_allocate(Gtk::Allocation& allocation)
{
    Gtk::DrawingArea::on_size_allocate(allocation);
    m_application.setViewport({allocation.get_width(), allocation.get_height()});
}

bool PageCanvas::on_draw(const Cairo::RefPtr<Cairo::Context>& context)
{
    // Noted before painting, so a page that fails is not tried again by every refresh, only once
    // the view changes or the widget is exposed.
    m_drawn = appearance();
    try {
        if (Document* document = m_application.activeDocument())
            m_painter.paint(context, *document, get_scale_factor());
        else
            paintNotice(context, "Open a PDF document to begin (Ctrl+O).");
    } catch (...) {
        paintNotice(context, "This page cannot be shown.\n" + currentErrorText());
    }
    return true;
}

void PageCanvas::paintNotice(const Cairo::RefPtr<Cairo::Context>& context, const std::string& text)
{
    const auto layout = create_pango_layout(text);
    layout->set_width(get_allocated_width() * Pango::SCALE);
    layout->set_alignment(Pango::ALIGN_CENTER);

    // Covers whatever is there already. A rendering that throws does so before the painter moves
    // the origin, so the canvas's own coordinates still hold here.
    ViewPainter::paintBackdrop(context);
    context->set_source_rgb(1, 1, 1);
    // A text of 40 pixels on a canvas 600 high starts at 280.
    context->move_to(0, (get_allocated_height() - layout->get_pixel_logical_extents().get_height()) / 2);
    layout->show_in_cairo_context(context);
}

} // namespace host::ui
