/*
 * Maps page space to device pixels and keeps the page, zoom and scroll position on view.
 * layOutPage rebuilds the matrix whenever page or zoom changes, and all conversions go through
 * that matrix. The scroll position is stored as it was asked for and limited only when aperture()
 * reads it, so code that needs the real position must call aperture(). Changes are reported to the
 * listener through noteChange.
 */
#include "pageview.h"

namespace host {
namespace {

constexpr int MARGIN = 16;

// Whatever box a file claims, device coordinates and their differences must fit an int.
constexpr double MAX_PAGE_PIXELS = 1e8;
constexpr double MAX_COORDINATE = 5e8;

// The clamp comes before the conversion, and two clamped values differ by 1e9 at most, which a
// 32-bit int holds.
int nearestPixel(double value)
{
    return static_cast<int>(std::lround(std::clamp(value, -MAX_COORDINATE, MAX_COORDINATE)));
}

/// Turns a page clockwise and makes y grow downwards.
pdf::Matrix upright(int rotation)
{
    switch (rotation) {
    case 90:
        return {0, 1, 1, 0};
    case 180:
        return {-1, 0, 0, 1};
    case 270:
        return {0, -1, -1, 0};
    default:
        return {1, 0, 0, -1};
    }
}

// What is smaller than the viewport is centred by a negative position: an extent of 600 in a
// viewport of 800 gives -100.
int scrollPosition(int wanted, int extent, int viewport)
{
    return extent <= viewport ? (extent - viewport) / 2 : std::clamp(wanted, 0, extent - viewport);
}

} // namespace

PageView::PageView(pdf::Document& document, Size viewport, Listener listener)
    : m_document(document), m_listener(std::move(listener)), m_viewport(viewport), m_geometry(document.geometry(0))
{
    // This does not call the listener, which matters because the Document that the listener refers
    // to is still being constructed.
    layOutPage();
    m_document.onPageChanged([this](int pageNumber) {
        if (pageNumber == m_pageNumber)
            beginRevision();
        noteChange();
    });
}

void PageView::goTo(int pageNumber)
{
    if (pageNumber == m_pageNumber)
        return;
    // Fetched before anything is assigned, so a page that does not exist raises and leaves the
    // view as it was.
    m_geometry = m_document.geometry(pageNumber);
    m_pageNumber = pageNumber;
    m_scroll.y = 0;
    layOutPage();
    noteChange(PAGE_VIEW_PAGE_CHANGED);
}

void PageView::zoomTo(double zoom, std::optional<AVDevPoint> fixed)
{
    zoom = std::clamp(zoom, MIN_ZOOM, MAX_ZOOM);
    if (FloatToASFixed(zoom) == FloatToASFixed(m_zoom))
        return;

    const AVDevRect shown = aperture();
    const AVDevPoint before =
        fixed.value_or(AVDevPoint{(shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2});
    // Must be worked out before layOutPage replaces the matrix, as `before` is a point of the old
    // layout.
    const pdf::Point onPage = toPage(before);
    m_zoom = zoom;
    layOutPage();
    const AVDevPoint after = toDevice(onPage);
    // Keeps the point's distance from the aperture's corner. With the left edge at 200, a point
    // that goes from 300 to 584 gives 484, and is again 100 pixels in.
    m_scroll = {shown.left + after.x - before.x, shown.top + after.y - before.y};
    noteChange(PAGE_VIEW_ZOOM_CHANGED);
}

// Scales the current zoom by the room there is, less the margins and one spare pixel on each side.
// At zoom 1, a page 600 wide in a viewport of 934 gives 900 / 600 = 1.5 for the width. The result
// is not limited here; zoomTo does that.
double PageView::zoomToFit() const
{
    constexpr int SURROUND = 2 * (MARGIN + 1);
    const pdf::Rect page = m_pageToDevice.bounds(m_geometry.cropBox);
    return m_zoom *
           std::min((m_viewport.width - SURROUND) / page.width(), (m_viewport.height - SURROUND) / page.height());
}

pdf::Point PageView::toPage(AVDevPoint point) const
{
    return m_pageToDevice.inverse().value_or(pdf::Matrix{}).apply({double(point.x), double(point.y)});
}

AVDevPoint PageView::toDevice(pdf::Point point) const
{
    const pdf::Point device = m_pageToDevice.apply(point);
    return {nearestPixel(device.x), nearestPixel(device.y)};
}

AVDevRect PageView::toDevice(const pdf::Rect& rect) const
{
    const pdf::Rect device = m_pageToDevice.bounds(rect);
    return {nearestPixel(device.x0), nearestPixel(device.y0), nearestPixel(device.x1), nearestPixel(device.y1)};
}

AVDevRect PageView::pageRect() const
{
    return toDevice(m_geometry.cropBox);
}

Size PageView::extent() const
{
    const AVDevRect page = pageRect();
    return {page.right + MARGIN, page.bottom + MARGIN};
}

AVDevRect PageView::aperture() const
{
    const Size whole = extent();
    const int left = scrollPosition(m_scroll.x, whole.width, m_viewport.width);
    const int top = scrollPosition(m_scroll.y, whole.height, m_viewport.height);
    return {left, top, left + m_viewport.width, top + m_viewport.height};
}

void PageView::setViewport(Size viewport)
{
    m_viewport = viewport;
    noteChange();
}

void PageView::scrollTo(AVDevPoint topLeft)
{
    m_scroll = topLeft;
    noteChange();
}

void PageView::scrollBy(int right, int down)
{
    // Starts from the limited position, not from m_scroll, so a drag past the edge need not be
    // taken back before the view moves again.
    const AVDevRect shown = aperture();
    scrollTo({shown.left + right, shown.top + down});
}

void PageView::scrollIntoView(const AVDevRect& rect)
{
    const AVDevRect shown = aperture();
    // With 0 to 100 shown, a rectangle from 150 to 180 scrolls to 80. One from 150 to 300 does not
    // fit, and the outer min then picks its left edge, 150.
    scrollTo({std::min(rect.left, std::max(shown.left, rect.right - m_viewport.width)),
              std::min(rect.top, std::max(shown.top, rect.bottom - m_viewport.height))});
}

void PageView::letGo()
{
    if (!isHeld())
        throw HostError("No operation on the page view is open.");
    --m_holds;
    noteChange();
}

void PageView::addFeedback(decltype(Feedback::shape) shape)
{
    m_feedback.push_back({m_feedbackColor, std::move(shape)});
    noteChange();
}

void PageView::eraseFeedback()
{
    m_feedback.clear();
    noteChange();
}

void PageView::noteChange(std::uint32_t flags)
{
    // Counted first, so a listener that reads changeCount() sees the new value.
    ++m_changeCount;
    m_listener(flags);
}

void PageView::layOutPage()
{
    const pdf::Rect& box = m_geometry.cropBox;
    // The cap holds the longer side to MAX_PAGE_PIXELS; m_zoom itself keeps the value asked for.
    const double scale = std::min(m_zoom * m_geometry.userUnit, MAX_PAGE_PIXELS / std::max(box.width(), box.height()));
    const pdf::Matrix turned = upright(m_geometry.rotation).then(pdf::Matrix::scaling(scale, scale));

    // A shift by whole pixels keeps the page's grid on the screen's, also where the box has fractions.
    const pdf::Rect bounds = turned.bounds(box);
    m_pageToDevice =
        turned.then(pdf::Matrix::translation(MARGIN - std::round(bounds.x0), MARGIN - std::round(bounds.y0)));
    beginRevision();
}

void PageView::beginRevision()
{
    static std::uint64_t latest = 0;
    m_revision = ++latest;
    // Feedback is in device coordinates of the old layout, so it cannot outlive it.
    m_feedback.clear();
}

} // namespace host
