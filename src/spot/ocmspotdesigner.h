#pragma once

#include "hostscopes.h"
#include "ocmspotdrafter.h"
#include "scopetile.h"

#include <memory>
#include <optional>

/// The engine of the Spot tool: from the user's target area, through the cut and its corrections, to spot objects.
///
/// It works on one page of the current document, the target page, and holds nothing of it between calls. Its marks
/// lie in the page's content, and an undo operation of the host is open from the area's first point until the work
/// is committed or discarded. Destroying it closes that operation but leaves the marks.
///
/// `x` and `y` are in the view's device space, a `point` is in page space. Failures are the error routine's codes,
/// ERROR_UNEXPECTED among them when somebody has taken a work container away, or a HostError.
class OCMSpotDesigner
{
public:
    /// Forgets the work and its page, and closes its undo operation. The page is left alone.
    void reset();
    void clearMarkers();
    void clearScopeImage();

    int getPageNum() const { return m_pageNumber; }
    void setPageNum(int pageNumber) { m_pageNumber = pageNumber; }

    void appendContainer(std::string_view tag);
    /// Commits only when there was something to remove.
    void removeContainers(std::string_view tag);

    /// Whether somebody else has added to the page or taken from it since the designer last changed it.
    bool existIllegalObjectInDrafter() const;

    // The target area (ocmspotdesigner_scope.cpp).

    /// Any page will do until the area has its first point.
    bool isPointInTargetPage(AVPageView view, int x, int y) const;
    static bool isPointInViewPage(AVPageView view, int x, int y, int pageNumber);

    bool isDrafterEmpty() const { return m_drafter.getPointCount() == 0; }
    bool hasEnoughPoints() const;
    /// Whether the area could be closed here: it has enough points, and this one is near the first.
    bool isPointOnScope(AVPageView view, int x, int y) const;

    /// Begins the area on the view's page, or adds a corner to it.
    void beginScope(AVPageView view, int x, int y);
    /// Shows the point on the view; it joins the outline at the next flush.
    void addScopeDragPoint(AVPageView view, int x, int y);
    void flushScopeDragPoints();
    /// Ends the group of points that one undo takes back.
    void initDrafter() { m_drafter.beginPointGroup(); }

    /// Takes back the last group of points. With the first point the work ends.
    void cancelScope();
    /// Opens the closed outline again and takes back its last group of points.
    void undoScopePoint();
    /// Ends the work in whatever state it is: its marks leave the page, and nothing is added.
    void discardScope();

    // Cutting (ocmspotdesigner_cut.cpp). Each cut drafts a new group of contours; only the latest is painted.

    /// Closes an area that has enough points, cuts it for the first time and prepares the page for corrections.
    void cutClosedScope();
    /// Cuts again with the dots and lines that are not deleted. Hide the latest group first.
    void recutWithMarkers(int cutCount, bool incremental);
    /// Makes the cutter forget the dots and lines that it has been given. The page does not change.
    void resetCut(int cutCount);

    // Corrections (ocmspotdesigner_markers.cpp). `kind` is Inside or Outside.

    /// Begins a user operation, which is what one undo takes back.
    void addMarkerInfo() { m_markerInfos.emplace_back(); }

    bool isMarkerListEmpty() const { return m_markerInfos.empty(); }
    /// Deleted dots and lines still count.
    bool noMarkers() const;
    /// Whether there are dots or lines, or the user has chosen to delete some.
    bool hasCorrectionMarkers() const;

    /// Shows the point on the view; it becomes a dot at the next flush.
    void addStrokePoint(AVPageView view, MarkerKind kind, ASFixedPoint point);
    void addDotMarker(MarkerKind kind, ASFixedPoint point);
    void flushStrokePoints();

    void beginLineMarker(MarkerKind kind, ASFixedPoint point);
    bool isRubberBandActive() const { return m_lineStart.has_value(); }
    void drawLineRubberBand(AVPageView view, ASFixedPoint point, MarkerKind kind) const;
    void moveLineMarkerEnd(AVPageView view, ASFixedPoint point);

    void addDeletePoint(ASFixedPoint point) { m_deletePoints.push_back(point); }
    /// Deletes the dots and lines under the points. False when there were none; the operation is then forgotten.
    bool deleteMarkersOnStroke();

    /// Takes back the last operation with the contours drafted for it. The first operation is the first cut.
    void undoLastMarker();
    void removeMarkersAndDrafter();

    // How the work looks (ocmspotdesigner_display.cpp).

    /// Paints the latest group as outlines, or fills it with the tool's present ink.
    void setContourVisible(bool outlineOnly);
    /// Hides the latest group, or finds and shows the one that is the latest after an undo.
    void refreshDrafterStyle(bool showLatest);
    void drawMarkers(bool show);

    // These follow a change of the settings, and do nothing for marks that are not on the page.
    void recolorScope();
    void recolorMarkers();
    void recolorDrafter();
    void updateDrafterLineWidth();

    // The result (ocmspotdesigner_commit.cpp).

    /// Makes each painted contour a spot object at the end of the page, and takes the marks away. When it fails,
    /// no object has been added.
    void commitDrafter();
    /// What commitDrafter() has just added.
    std::vector<SimpleTargetElementStruct> getAddedTargets() const;
    /// Gives the targets, if there are any, to the host's undo list as one step, and closes the undo operation.
    void recordUndoTargets(const std::vector<SimpleTargetElementStruct>& targets);

    // Picking spot objects (ocmspotdesigner_selection.cpp).

    /// The topmost spot object under the point; a record without an element when there is none, or it is no path.
    static SimpleTargetElementStruct hitTestObject(AVPageView view, int x, int y);
    static bool pickObjectAtPoint(AVPageView view, int x, int y);

    /// Draws the target's selection outline and notes it in the target, unless MAX_SELECTED_TARGETS have one.
    /// Needs the stroke container.
    void addStroke(SimpleTargetElementStruct& target);
    void removeStroke(const SimpleTargetElementStruct& target);
    /// The number of selection outlines on the target page.
    int getStrokeCount() const;

private:
    PageContent targetPage() const { return {currentDocument(), m_pageNumber}; }
    void commitPage(const PageContent& page) { m_drafter.commitPageContent(page); }
    /// Raises ERROR_UNEXPECTED when the container is missing.
    static PDEContent workContent(const PageContent& page, std::string_view tag);

    using ContentEdit = std::function<void(PDEContent)>;
    /// Applies `edit` to the content of a work container and commits the page.
    void editContainer(std::string_view tag, const ContentEdit& edit);
    void editContainerIfPresent(std::string_view tag, const ContentEdit& edit);
    void removeContainers(TagList tags);

    void clearDrafterPoints();
    /// Begins the area, and with it the undo operation, on the view's page.
    void bindTargetPage(AVPageView view, ASFixedPoint firstPoint);
    /// Leads the outline back to its first point, which the area does not count twice.
    void addScopePoint();
    void setScopePaintOp(bool visible);

    void cutOutScope();
    void beginMarking() { appendContainer(TAG_MARKER); }
    /// Raises ERROR_CUTTER_STATE before the first cut.
    CEMCutter& cutter() const;
    std::vector<CEMstrokeInfo> makeCutterStrokes() const;
    void addContourToDrafter(const std::vector<CEMpostItPoint>& outlines);
    void addContourMarkerInfo() { m_markerInfos.push_back({.kind = MarkerKind::Contour}); }
    int latestContourGroupSize() const;

    void addMarker(PDEContent markerContent, MarkerKind kind, ASFixedPoint point, int sizeCode);
    void addDotMarkers(const std::vector<MarkerAnnotInfo>& dots);
    std::vector<int> findMarkersAtPoint(PDEContent markerContent, ASFixedPoint point) const;
    void setMarkersActive(PDEContent markerContent, const std::vector<int>& positions, bool active);
    void undoMarkerInfo(const PageContent& page, const MarkerInfo& record);

    static SimpleTargetElementStruct makeTargetRecord(const ElementPlace& object, int pageNumber);

    OCMSpotDrafter m_drafter;
    int m_pageNumber = 0;
    std::optional<UndoOperation> m_undoOperation;
    std::vector<ASFixedPoint> m_dragPoints;

    std::optional<ScopeTile> m_scopeTile;
    std::unique_ptr<CEMCutter> m_cemCutter;
    /// The paths of the latest group, which are the last ones of the drafter container.
    int m_draftedPathCount = 0;

    std::vector<MarkerInfo> m_markerInfos;
    std::vector<MarkerAnnotInfo> m_pendingStrokePoints;
    std::vector<ASFixedPoint> m_deletePoints;
    std::optional<ASFixedPoint> m_lineStart;
};

/// The containers that hold the work on a target area.
inline constexpr std::string_view SPOT_WORK_TAGS[] = {TAG_MARKER, TAG_DRAFTER, TAG_SCOPE};
