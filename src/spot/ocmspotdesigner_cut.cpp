/*
 * Cuts the artwork inside the closed scope and puts the resulting contours into the drafter
 * container. cutClosedScope() makes the first cut, without strokes, and sets up m_scopeTile and
 * m_cemCutter; recutWithMarkers() and resetCut() depend on that cutter. Strokes go from page to
 * tile coordinates on the way in, and outlines come back to the page through the same tile.
 */
#include "ocmspotdesigner.h"

#include "logutil/logutil.h"

// makeCutterStrokes() casts a marker's kind straight to the cutter's code, so the two sets of
// values must agree.
static_assert(static_cast<int>(MarkerKind::InsideDot) == CEM_INSIDE_DOT &&
              static_cast<int>(MarkerKind::OutsideDot) == CEM_OUTSIDE_DOT &&
              static_cast<int>(MarkerKind::InsideLine) == CEM_INSIDE_LINE &&
              static_cast<int>(MarkerKind::OutsideLine) == CEM_OUTSIDE_LINE);

void OCMSpotDesigner::cutClosedScope()
{
    addScopePoint();
    initDrafter();
    addMarkerInfo();
    appendContainer(TAG_DRAFTER);

    // The outline is page content, and would be cut along with the artwork.
    setScopePaintOp(false);
    cutOutScope();
    setScopePaintOp(true);

    beginMarking();
}

void OCMSpotDesigner::cutOutScope()
{
    logutil::reportingOutOfMemory([this] {
        m_scopeTile.emplace(targetPage(), m_drafter.getPoints());
        m_cemCutter = std::make_unique<CEMCutter>();
    });
    const std::vector<CEMrealPoint> polygon = m_scopeTile->cutterPolygon();
    m_cemCutter->init(&m_scopeTile->image(), m_scopeTile->cutterBox(), polygon, static_cast<int>(polygon.size()));

    std::vector<CEMpostItPoint> outlines;
    m_cemCutter->cut(nullptr, environment().getSpotDialogSetting().objectsToGenerate, false, outlines);
    addContourToDrafter(outlines);
}

// Each cut gets all the active dots and lines, built afresh from the records, so an undone or
// deleted marker simply drops out.
void OCMSpotDesigner::recutWithMarkers(int cutCount, bool incremental)
{
    CEMCutter& areaCutter = cutter();
    const std::vector<CEMstrokeInfo> strokes = makeCutterStrokes();
    std::vector<CEMpostItPoint> outlines;
    areaCutter.cut(&strokes, cutCount, incremental, outlines);
    addContourToDrafter(outlines);
}

void OCMSpotDesigner::resetCut(int cutCount)
{
    cutter().resetCut(cutCount);
}

CEMCutter& OCMSpotDesigner::cutter() const
{
    logutil::require(m_cemCutter != nullptr, ERROR_CUTTER_STATE, "m_cemCutter != NULL");
    return *m_cemCutter;
}

std::vector<CEMstrokeInfo> OCMSpotDesigner::makeCutterStrokes() const
{
    std::vector<CEMstrokeInfo> strokes;
    for (const MarkerInfo& marker : m_markerInfos) {
        if (!marker.isDotOrLine() || !marker.active)
            continue;
        const CEMrealPoint start = m_scopeTile->toTile(marker.start());
        const CEMrealPoint end = m_scopeTile->toTile(marker.end());
        // The size code is the pen's width in pixels of the tile, whatever its scale.
        strokes.push_back({static_cast<int>(marker.kind), marker.width, start.x, start.y, end.x, end.y});
    }
    return strokes;
}

void OCMSpotDesigner::addContourToDrafter(const std::vector<CEMpostItPoint>& outlines)
{
    editContainer(TAG_DRAFTER, [&](PDEContent drafter) {
        // Earlier contours stay in the container and only the count starts again: with 2 there and
        // 3 new ones, elements 2 to 4 are the current group. Each new contour also gets a record,
        // which undoLastMarker() needs to take it off again.
        m_draftedPathCount = 0;
        for (const std::vector<ASFixedPoint>& contour : m_scopeTile->toPage(outlines)) {
            appendElement(drafter, OCMSpotDrafter::createContourPath(contour));
            addContourMarkerInfo();
            ++m_draftedPathCount;
        }
    });
    setContourVisible(environment().getSpotDialogSetting().showContour);
}
