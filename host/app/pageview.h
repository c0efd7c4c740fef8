#pragma once

#include "pdfdocument.h"
#include "sdkviewer.h"

#include <variant>

struct AVPageViewRec
{
};

namespace host {

struct Size
{
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// Something that a tool drew on the view: a filled rectangle or an open line, in device space.
struct Feedback
{
    using Line = std::vector<AVDevPoint>;

    AVColor color;
    std::variant<AVDevRect, Line> shape;
};

/// Which part of which page is on view, and how large. Device space holds the page, upright as it asks to be
/// shown, and a margin around it.
class PageView : public AVPageViewRec
{
public:
    /// Told of every change, with the PAGE_VIEW_* flags that apply to it, if any.
    using Listener = std::function<void(std::uint32_t flags)>;

    /// Shows the first page at 100 %.
    PageView(pdf::Document& document, Size viewport, Listener listener);
    PageView(const PageView&) = delete;

    int pageNumber() const { return m_pageNumber; }
    /// Raises for a page that the document does not have.
    void goTo(int pageNumber);

    double zoom() const { return m_zoom; }
    /// What is under `fixed` stays where it is on the screen; without it, the middle of the aperture does.
    void zoomTo(double zoom, std::optional<AVDevPoint> fixed = {});
    /// The zoom at which the whole page is on view.
    double zoomToFit() const;

    /// A device point comes back from page space as the same point. At 100 %, whole page points are whole pixels.
    const pdf::Matrix& pageToDevice() const { return m_pageToDevice; }
    pdf::Point toPage(AVDevPoint point) const;
    AVDevPoint toDevice(pdf::Point point) const;
    AVDevRect toDevice(const pdf::Rect& rect) const;

    AVDevRect pageRect() const;
    /// Of everything that can be scrolled to.
    Size extent() const;
    /// The part of device space on the screen. It reaches beyond the extent, evenly, where that is the smaller.
    AVDevRect aperture() const;
    void setViewport(Size viewport);
    void scrollTo(AVDevPoint topLeft);
    void scrollBy(int right, int down);
    /// By as little as will do, favouring the left and top edges.
    void scrollIntoView(const AVDevRect& rect);

    /// Changes whenever the page has to be drawn anew, scrolling aside. No two views ever have the same.
    std::uint64_t revision() const { return m_revision; }
    /// Grows with every change, scrolling and feedback included.
    std::uint64_t changeCount() const { return m_changeCount; }

    /// The view is not redrawn while it is held. Holds nest.
    void hold() { ++m_holds; }
    void letGo();
    bool isHeld() const { return m_holds > 0; }

    void setFeedbackColor(AVColor color) { m_feedbackColor = color; }
    /// It lasts until the revision changes or it is erased.
    void addFeedback(decltype(Feedback::shape) shape);
    void eraseFeedback();
    const std::vector<Feedback>& feedback() const { return m_feedback; }

private:
    void noteChange(std::uint32_t flags = 0);
    void layOutPage();
    void beginRevision();

    pdf::Document& m_document;
    Listener m_listener;
    Size m_viewport;
    int m_pageNumber = 0;
    double m_zoom = 1;
    AVDevPoint m_scroll;
    pdf::PageGeometry m_geometry;
    pdf::Matrix m_pageToDevice;
    std::uint64_t m_revision = 0;
    std::uint64_t m_changeCount = 0;
    int m_holds = 0;
    AVColor m_feedbackColor;
    std::vector<Feedback> m_feedback;
};

} // namespace host
