/*
 * Draws the scope outline into the page and keeps its points in step with it. The outline is one
 * path: a start square followed by one line for each further point, so three points mean two
 * lines. Closing adds a line without a point, and reopening must remove that line before points
 * are taken off. Points are also counted into groups, whose sizes form a stack for undo.
 */
#include "ocmspotdrafter.h"

#include "draftmarks.h"
#include "logutil/logutil.h"
#include "viewmetrics.h"

namespace {

/// Does `draw`. Where the host refuses to draw the area, the work on it cannot go on.
template <typename Draw>
void drawingScope(Draw draw)
{
    try {
        draw();
    } catch (const HostError&) {
        logutil::raiseError(ERROR_UNEXPECTED, "");
    }
}

void setStartSquareSize(PDEPath outline, ASFixed size)
{
    PathSegments segments = readPathSegments(outline);
    // The first segment is the start square, and pt1 holds its width and height.
    segments.at(0).pt1 = {size, size};
    PDEPathSetData(outline, toPathData(segments));
}

} // namespace

void OCMSpotDrafter::clear()
{
    m_points.clear();
    m_pointGroupSizes.clear();
    m_groupPointCount = 0;
}

PDEPath OCMSpotDrafter::scopeOutline(PDEContent scopeContent)
{
    const PDEPath outline = lastPathOf(scopeContent);
    logutil::require(outline != nullptr, ERROR_UNEXPECTED, "outline != NULL");
    return outline;
}

void OCMSpotDrafter::beginScope(const PageContent& page, ASFixedPoint point)
{
    drawingScope([&] {
        const GraphicState style = draftLineStyle(page.document(), environment().getRangeLineColor(),
                                                  environment().getSpotToolColor().overprint);
        appendElement(page.content(), wrapInTaggedContainer(createDraftLine(point, style), TAG_SCOPE));
    });
    m_points = {point};
    m_groupPointCount = 1;
}

void OCMSpotDrafter::addScopePoint(PDEContent scopeContent, ASFixedPoint point)
{
    const PDEPath outline = scopeOutline(scopeContent);
    drawingScope([&] { addLineTo(outline, point); });
    m_points.push_back(point);
    ++m_groupPointCount;
}

void OCMSpotDrafter::closeScope(PDEContent scopeContent) const
{
    const PDEPath outline = scopeOutline(scopeContent);
    setStartSquareSize(outline, 0);
    addLineTo(outline, m_points.front());
}

void OCMSpotDrafter::reopenScope(PDEContent scopeContent)
{
    const PDEPath outline = scopeOutline(scopeContent);
    if (removeLastLine(outline))
        setStartSquareSize(outline, START_SQUARE_SIZE);
}

void OCMSpotDrafter::removeLastPoint(PDEContent scopeContent)
{
    // No line left means only the first point remains, so the outline itself goes, along with the
    // groups.
    if (removeLastLine(scopeOutline(scopeContent))) {
        m_points.pop_back();
        return;
    }
    PDEContentRemoveElem(scopeContent, PDEContentGetNumElems(scopeContent) - 1);
    clear();
}

bool OCMSpotDrafter::isNearStartPoint(ASFixedPoint point) const
{
    // Without the :: the name would find this method and not the free function.
    return !m_points.empty() && ::isNearStartPoint(m_points.front(), point);
}

void OCMSpotDrafter::beginPointGroup()
{
    // Starting a scope counts 1, so a first click and two more points make a group of 3. With
    // nothing added since, a group of 0 is stored.
    m_pointGroupSizes.push_back(std::exchange(m_groupPointCount, 0));
}

int OCMSpotDrafter::popPointGroup()
{
    if (m_pointGroupSizes.empty())
        return 0;
    const int size = m_pointGroupSizes.back();
    m_pointGroupSizes.pop_back();
    return size;
}

void OCMSpotDrafter::commitPageContent(const PageContent& page)
{
    page.commit();
    // Read after the commit, so a commit that throws leaves the old number.
    m_committedElementCount = PDEContentGetNumElems(page.content());
}
