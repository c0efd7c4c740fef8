/*
 * Keeps the dots and lines of the correction step in two places at once: as paths in the marker
 * container and as records in m_markerInfos, in the order they were made. The same list holds
 * contours, deletions and the OperationStart records that separate one undo step from the next.
 * Deleting only hides a path and clears its active flag, so element indexes and list positions
 * stay valid. undoLastMarker() walks the list backward and reverses each record.
 */
#include "ocmspotdesigner.h"

#include "viewfeedback.h"

#include <algorithm>

namespace {

/// A dot, or a line that has no length yet.
MarkerInfo makeMarkerInfo(ASFixedPoint point, MarkerKind kind, int sizeCode)
{
    return {.x1 = point.h, .y1 = point.v, .x2 = point.h, .y2 = point.v, .width = sizeCode, .kind = kind};
}

} // namespace

// Markers deleted by a stroke count as well, since the active flag is not looked at.
bool OCMSpotDesigner::noMarkers() const
{
    return std::ranges::none_of(m_markerInfos, &MarkerInfo::isDotOrLine);
}

bool OCMSpotDesigner::hasCorrectionMarkers() const
{
    return environment().getSpotDialogSetting().correctiveOp == CorrectiveOp::Delete || !noMarkers();
}

void OCMSpotDesigner::addMarker(PDEContent markerContent, MarkerKind kind, ASFixedPoint point, int sizeCode)
{
    MarkerInfo marker = makeMarkerInfo(point, kind, sizeCode);
    // The index is how the path is found again, so an element must not be removed from below
    // another marker's.
    marker.elementIndex = appendElement(markerContent, OCMSpotDrafter::createMarkPath(marker));
    m_markerInfos.push_back(marker);
}

void OCMSpotDesigner::addStrokePoint(AVPageView view, MarkerKind kind, ASFixedPoint point)
{
    m_pendingStrokePoints.push_back({point.h, point.v, kind});
    drawFeedbackPoint(view, point, OCMSpotDrafter::getMarkColor(kind));
}

void OCMSpotDesigner::addDotMarker(MarkerKind kind, ASFixedPoint point)
{
    addDotMarkers({{point.h, point.v, kind}});
}

// The points collected by addStrokePoint() are only feedback on the view until they become markers
// here, in one edit of the container.
void OCMSpotDesigner::flushStrokePoints()
{
    addDotMarkers(std::exchange(m_pendingStrokePoints, {}));
}

void OCMSpotDesigner::addDotMarkers(const std::vector<MarkerAnnotInfo>& dots)
{
    const int sizeCode = environment().getEnvironmentSetting().sizeDot;
    editContainer(TAG_MARKER, [&](PDEContent markers) {
        for (const auto& [x, y, kind] : dots)
            addMarker(markers, kind == MarkerKind::Inside ? MarkerKind::InsideDot : MarkerKind::OutsideDot, {x, y},
                      sizeCode);
    });
}

void OCMSpotDesigner::beginLineMarker(MarkerKind kind, ASFixedPoint point)
{
    editContainer(TAG_MARKER, [&](PDEContent markers) {
        addMarker(markers, kind == MarkerKind::Inside ? MarkerKind::InsideLine : MarkerKind::OutsideLine, point,
                  environment().getEnvironmentSetting().sizeLine);
    });
    m_lineStart = point;
}

void OCMSpotDesigner::drawLineRubberBand(AVPageView view, ASFixedPoint point, MarkerKind kind) const
{
    if (!m_lineStart)
        return;
    AVPageViewDrawNow(view);
    drawFeedbackLine(view, *m_lineStart, point, OCMSpotDrafter::getMarkColor(kind));
}

void OCMSpotDesigner::moveLineMarkerEnd(AVPageView view, ASFixedPoint point)
{
    // Emptying m_lineStart makes a second call do nothing. Until this call the line must stay the
    // last marker element and the last record, as both are changed by position.
    if (!std::exchange(m_lineStart, std::nullopt))
        return;
    editContainer(TAG_MARKER, [point](PDEContent markers) { OCMSpotDrafter::moveLastPoint(markers, point); });
    m_markerInfos.back().x2 = point.h;
    m_markerInfos.back().y2 = point.v;
    AVPageViewDrawNow(view);
}

bool OCMSpotDesigner::deleteMarkersOnStroke()
{
    bool deleted = false;
    editContainer(TAG_MARKER, [&](PDEContent markers) {
        for (const ASFixedPoint point : std::exchange(m_deletePoints, {})) {
            // A marker hit by one point is inactive for the next, so it enters only one Deletion
            // record. If the first point hits positions 2 and 5 and the second hits 5 again, the
            // second adds nothing.
            const std::vector<int> hits = findMarkersAtPoint(markers, point);
            if (hits.empty())
                continue;
            setMarkersActive(markers, hits, false);
            m_markerInfos.push_back({.kind = MarkerKind::Deletion, .path = hits});
            deleted = true;
        }
    });

    // A stroke that deleted nothing is no operation to be undone.
    if (!deleted && !m_markerInfos.empty() && m_markerInfos.back().kind == MarkerKind::OperationStart)
        m_markerInfos.pop_back();
    return deleted;
}

std::vector<int> OCMSpotDesigner::findMarkersAtPoint(PDEContent markerContent, ASFixedPoint point) const
{
    std::vector<int> hits;
    for (int position = 0; position < std::ssize(m_markerInfos); ++position) {
        const MarkerInfo& marker = m_markerInfos[position];
        if (marker.isDotOrLine() && marker.active &&
            PDEElementIsAtPoint(PDEContentGetElem(markerContent, marker.elementIndex), point))
            hits.push_back(position);
    }
    return hits;
}

void OCMSpotDesigner::setMarkersActive(PDEContent markerContent, const std::vector<int>& positions, bool active)
{
    for (const int position : positions) {
        MarkerInfo& marker = m_markerInfos[position];
        OCMSpotDrafter::setPathVisible(markerContent, marker.elementIndex, active);
        // What comes back is painted as the preferences say now.
        if (active)
            OCMSpotDrafter::applyMarkStyle(PDEContentGetElem(markerContent, marker.elementIndex), marker);
        marker.active = active;
    }
}

void OCMSpotDesigner::undoLastMarker()
{
    const PageContent page = targetPage();

    bool removedContour = false;
    // Each record relies on the list and the containers being as they were just after it was made,
    // hence newest first. For OperationStart, InsideDot, Contour, Contour, the two contours go,
    // then the dot, and the loop ends at the OperationStart, which is dropped too.
    while (!m_markerInfos.empty()) {
        const MarkerInfo record = m_markerInfos.back();
        m_markerInfos.pop_back();
        if (record.kind == MarkerKind::OperationStart)
            break;
        undoMarkerInfo(page, record);
        removedContour |= record.kind == MarkerKind::Contour;
    }

    // The contour group before the removed one becomes current again and is shown.
    if (removedContour) {
        refreshDrafterStyle(true);
        setContourVisible(environment().getSpotDialogSetting().showContour);
    }
    commitPage(page);
}

void OCMSpotDesigner::undoMarkerInfo(const PageContent& page, const MarkerInfo& record)
{
    if (record.kind == MarkerKind::Contour) {
        const PDEContent contours = workContent(page, TAG_DRAFTER);
        // Contours are undone newest first, so the one to remove is the last element.
        PDEContentRemoveElem(contours, PDEContentGetNumElems(contours) - 1);
    } else if (record.kind == MarkerKind::Deletion) {
        setMarkersActive(workContent(page, TAG_MARKER), record.path, true);
    } else {
        PDEContentRemoveElem(workContent(page, TAG_MARKER), record.elementIndex);
    }
}

void OCMSpotDesigner::removeMarkersAndDrafter()
{
    constexpr std::string_view tags[] = {TAG_MARKER, TAG_DRAFTER};
    removeContainers(tags);
}
