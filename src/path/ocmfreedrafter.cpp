#include "ocmfreedrafter.h"

#include "contentwalk.h"
#include "draftmarks.h"
#include "separation.h"
#include "viewmetrics.h"

namespace {

GraphicState lineStyle(const Page& page)
{
    return draftLineStyle(page.document(), environment().getFreeLineColor(),
                          environment().getFreeToolColor().overprint);
}

std::optional<ElementPlace> findAtTopLevel(PDEContent content, PDEElement element)
{
    return walkBackward(
        content, [element](const ElementPlace& place) { return place.element == element ? Walk::Stop : Walk::Pass; });
}

} // namespace

bool OCMFreeDrafter::isNearStartPoint(ASFixedPoint point) const
{
    return !m_points.empty() && ::isNearStartPoint(m_points.front(), point);
}

void OCMFreeDrafter::beginPath(const PageContent& page, ASFixedPoint point)
{
    m_path = createDraftLine(point, lineStyle(page));
    m_points = {point};
    appendElement(page.content(), m_path);
    page.commit();
}

bool OCMFreeDrafter::addPoint(const PageContent& page, ASFixedPoint point)
{
    if (getPointCount() == FREE_DRAFTER_MAX_POINTS || !isOnPage(page))
        return false;

    PDEElementSetGState(m_path, lineStyle(page));
    addLineTo(m_path, point);
    m_points.push_back(point);
    page.commit();
    return true;
}

bool OCMFreeDrafter::removeLastPoint(const PageContent& page)
{
    if (!isOnPage(page))
        return false;
    if (!removeLastLine(m_path))
        return removePath(page);

    m_points.pop_back();
    page.commit();
    return true;
}

bool OCMFreeDrafter::removePath(const PageContent& page)
{
    const auto place = findAtTopLevel(page.content(), m_path);
    if (place) {
        PDEContentRemoveElem(place->content, place->index);
        page.commit();
    }
    clearPoints();
    return place.has_value();
}

Ref<PDEContainer> OCMFreeDrafter::closePath(const PageContent& page)
{
    if (!isOnPage(page))
        return {};

    // The object is complete before the page changes, so that a failure leaves only the line, which can be discarded.
    const SpotInk ink(page.document(), environment().getFreeToolColor());
    const Ref shape = createPath(polygonSegments(m_points), PaintOp::Fill, ink.graphicState());
    Ref container = wrapInTaggedContainer(shape, TAG_OBJECT);

    appendElement(page.content(), container);
    removePath(page);
    return container;
}

bool OCMFreeDrafter::isOnPage(const PageContent& page) const
{
    return findAtTopLevel(page.content(), m_path).has_value();
}

void OCMFreeDrafter::clearPoints()
{
    m_points.clear();
    m_path = {};
}
