/*
 * Changes how the scope outline, the markers and the contours look, without adding or removing
 * any. The methods that paint edit one tagged container each. For contours, m_draftedPathCount
 * says how many elements at the end of the drafter container belong to the current group; markers
 * are found by the element index kept in their record.
 */
#include "ocmspotdesigner.h"

#include <algorithm>

// Hides nothing, in spite of the name: it chooses between outlines and ink fill for the current
// contours.
void OCMSpotDesigner::setContourVisible(bool outlineOnly)
{
    editContainer(TAG_DRAFTER, [&](PDEContent contours) {
        OCMSpotDrafter::setContourPaint(AVDocGetPDDoc(currentDocument()), contours, outlineOnly, m_draftedPathCount);
    });
}

void OCMSpotDesigner::refreshDrafterStyle(bool showLatest)
{
    // After an undo the count still describes the group that was removed, so it is worked out
    // again from the records.
    if (showLatest)
        m_draftedPathCount = latestContourGroupSize();

    editContainer(TAG_DRAFTER, [&](PDEContent contours) {
        const int end = PDEContentGetNumElems(contours);
        for (int index = end - m_draftedPathCount; index < end; ++index)
            OCMSpotDrafter::setPathVisible(contours, index, showLatest);
    });
}

// Skips whatever follows the last contour and counts the unbroken run before it: Contour, Contour,
// OperationStart, InsideDot, Contour, Contour, Contour gives 3. Without a contour both searches
// end at rend() and the result is 0.
int OCMSpotDesigner::latestContourGroupSize() const
{
    const auto isContour = [](const MarkerInfo& record) { return record.kind == MarkerKind::Contour; };
    const auto last = std::find_if(m_markerInfos.rbegin(), m_markerInfos.rend(), isContour);
    return static_cast<int>(std::find_if_not(last, m_markerInfos.rend(), isContour) - last);
}

void OCMSpotDesigner::drawMarkers(bool show)
{
    editContainer(TAG_MARKER, [&](PDEContent markers) {
        for (const MarkerInfo& marker : m_markerInfos) {
            // Deleted markers keep their record and element, and must not reappear here.
            if (!marker.isDotOrLine() || !marker.active)
                continue;
            OCMSpotDrafter::setPathVisible(markers, marker.elementIndex, show);
            if (show)
                OCMSpotDrafter::applyMarkStyle(PDEContentGetElem(markers, marker.elementIndex), marker);
        }
    });
}

void OCMSpotDesigner::recolorScope()
{
    editContainerIfPresent(TAG_SCOPE, [](PDEContent scope) {
        OCMSpotDrafter::setColorRGB(OCMSpotDrafter::scopeOutline(scope), environment().getRangeLineColor());
    });
}

void OCMSpotDesigner::recolorMarkers()
{
    // The hidden and the deleted ones too, so that they are right when they are shown again.
    editContainerIfPresent(TAG_MARKER, [this](PDEContent markers) {
        for (const MarkerInfo& marker : m_markerInfos) {
            if (marker.isDotOrLine())
                OCMSpotDrafter::applyMarkStyle(PDEContentGetElem(markers, marker.elementIndex), marker);
        }
    });
}

void OCMSpotDesigner::recolorDrafter()
{
    editContainerIfPresent(TAG_DRAFTER, [this](PDEContent contours) {
        OCMSpotDrafter::setContourStrokeColor(contours, m_draftedPathCount);
    });
}

void OCMSpotDesigner::updateDrafterLineWidth()
{
    editContainerIfPresent(TAG_DRAFTER, [this](PDEContent contours) {
        OCMSpotDrafter::setContourLineWidth(contours, m_draftedPathCount);
    });
}
