/*
 * Builds the scope outline on one page, from clicks and drags, until it is closed, undone or
 * discarded. The first click binds the page and opens m_undoOperation; later points go to that
 * page. Points live both in m_drafter and in the outline path, so the two are changed together.
 * Drag points wait in m_dragPoints until flushScopeDragPoints() writes them.
 */
#include "ocmspotdesigner.h"

#include "guard.h"
#include "viewfeedback.h"
#include "viewmetrics.h"

namespace {

constexpr std::size_t MIN_SCOPE_POINTS = 3;

} // namespace

bool OCMSpotDesigner::isPointInTargetPage(AVPageView view, int x, int y) const
{
    return isDrafterEmpty() ? isPointInPage(view, x, y) : isPointInViewPage(view, x, y, m_pageNumber);
}

bool OCMSpotDesigner::isPointInViewPage(AVPageView view, int x, int y, int pageNumber)
{
    return AVPageViewGetPageNum(view) == pageNumber && isPointInPage(view, x, y);
}

// Drag points not yet flushed are counted apart from those of the drafter, not added to them: 2
// and 2 are not enough, 0 and 3 are.
bool OCMSpotDesigner::hasEnoughPoints() const
{
    return m_drafter.getPoints().size() >= MIN_SCOPE_POINTS || m_dragPoints.size() >= MIN_SCOPE_POINTS;
}

bool OCMSpotDesigner::isPointOnScope(AVPageView view, int x, int y) const
{
    return hasEnoughPoints() && m_drafter.isNearStartPoint(AVPageViewDevicePointToPage(view, x, y));
}

void OCMSpotDesigner::beginScope(AVPageView view, int x, int y)
{
    const ASFixedPoint point = AVPageViewDevicePointToPage(view, x, y);
    if (isDrafterEmpty())
        return bindTargetPage(view, point);

    // Not committed until the button is released: the redraw would erase what is drawn on the view meanwhile.
    drawFeedbackLine(view, m_drafter.getPoints().back(), point, environment().getRangeLineColor());
    const PageContent page = targetPage();
    m_drafter.addScopePoint(workContent(page, TAG_SCOPE), point);
}

void OCMSpotDesigner::bindTargetPage(AVPageView view, ASFixedPoint firstPoint)
{
    const PageContent page(view);
    m_pageNumber = page.number();
    m_drafter.beginScope(page, firstPoint);
    m_undoOperation.emplace(AVPageViewGetAVDoc(view));
    commitPage(page);
}

void OCMSpotDesigner::addScopeDragPoint(AVPageView view, int x, int y)
{
    m_dragPoints.push_back(AVPageViewDevicePointToPage(view, x, y));
    drawFeedbackPoint(view, m_dragPoints.back(), environment().getRangeLineColor());
}

void OCMSpotDesigner::flushScopeDragPoints()
{
    editContainer(TAG_SCOPE, [this](PDEContent scope) {
        for (const ASFixedPoint point : std::exchange(m_dragPoints, {}))
            m_drafter.addScopePoint(scope, point);
    });
}

// Adds no point, in spite of the name, but draws the closing line.
void OCMSpotDesigner::addScopePoint()
{
    editContainer(TAG_SCOPE, [this](PDEContent scope) { m_drafter.closeScope(scope); });
}

void OCMSpotDesigner::setScopePaintOp(bool visible)
{
    editContainer(TAG_SCOPE, [visible](PDEContent scope) {
        const PDEPath outline = OCMSpotDrafter::scopeOutline(scope);
        PDEPathSetPaintOp(outline, visible ? PaintOp::Stroke : PaintOp::None);
        if (visible)
            OCMSpotDrafter::setStrokeColorRGB(outline, environment().getRangeLineColor());
    });
}

void OCMSpotDesigner::cancelScope()
{
    if (isDrafterEmpty())
        return;

    editContainer(TAG_SCOPE, [this](PDEContent scope) {
        for (int count = m_drafter.popPointGroup(); count > 0; --count)
            m_drafter.removeLastPoint(scope);
    });
    if (isDrafterEmpty())
        discardScope();
}

void OCMSpotDesigner::undoScopePoint()
{
    if (isDrafterEmpty())
        return;

    // The closing line has no point of its own, so it goes first; reopenScope() takes off the last
    // line whatever it is, so the outline must be closed. With A, B, C closed and a last group of
    // 1, CA goes, then BC and C.
    editContainer(TAG_SCOPE, OCMSpotDrafter::reopenScope);
    cancelScope();
}

void OCMSpotDesigner::discardScope()
{
    // cancelScope() gets here with the points already gone, and then only m_undoOperation tells
    // that there is something to clear.
    const bool hasMarks = m_undoOperation || !isDrafterEmpty();
    if (hasMarks)
        withFinalStep([this] { removeContainers(SPOT_WORK_TAGS); }, [this] { reset(); });
}
