#pragma once

#include "ocmreshapedrafter.h"

/// The engine of the Reshape Object tool: holds the outline of one selected spot object of the current document,
/// edits its anchors and handles, and makes one undo entry of each press that changed it.
///
/// The edit operations change only the outline; refreshDrafter() brings the page up to date. An object on the page
/// is never altered: an edited copy takes its place, and gives it back unless the edit is committed. The selection
/// follows its object when other elements come and go, and is dropped when the object itself is gone.
/// Coordinates named x and y are in device space, distances in page space.
class OCMReshapeDesigner
{
public:
    OCMReshapeDesigner() = default;
    OCMReshapeDesigner(const OCMReshapeDesigner&) = delete;
    OCMReshapeDesigner& operator=(const OCMReshapeDesigner&) = delete;
    ~OCMReshapeDesigner();

    // Selecting

    static ReshapeTargetInfo hitTest(AVPageView view, int x, int y, TagList tags);
    static bool isInsidePage(AVPageView view, int x, int y);

    /// What the current press hit. The operations that end in "At" work on it.
    void setHitTarget(ReshapeTargetInfo target) { m_hitTarget = std::move(target); }
    const ReshapeTargetInfo& getHitTarget() const { return m_hitTarget; }

    /// Whether the target is a spot object of one path whose first subpath has at least three anchors.
    static bool canReshape(const ReshapeTargetInfo& target);

    /// Selects the hit target, which must pass canReshape().
    void selectObject();

    /// Selects the object of the Reshape entry that was just undone or redone. Only during that notification.
    void reloadFromUndo();

    /// Deselects and takes back an edit that was not committed. The marks go with the next refreshDrafter().
    void resetSelection();

    bool hasSegments() const { return !m_segments.empty(); }

    // One press

    /// Makes sure that the selected object is still on its page, as the last commit left it.
    void beginReshape();

    /// Shows the outline as it is now, with the marks of the settings store's reshape mode.
    void refreshDrafter();

    /// Whether the page shows an edit that is not committed yet.
    bool isPathChanged() const { return m_target.container != m_originalTarget.container; }

    /// Registers the edit on the page as one undo entry.
    void commitReshape();

    /// Deselects and leaves nothing on the page but what was committed.
    void endReshape();

    void updateMarkSizes() { m_drafter.updateMarkSizes(); }

    // Moving

    /// Grabs the anchor whose square was hit, and sets the selection-changed flag if it was not the grabbed one.
    void selectAnchorAt();
    void clearGrabbedPoints();
    bool isAnchorGrabbed() const { return m_anchor != nullptr; }
    bool hasBothHandles() const { return m_handleV && m_handleY; }

    void setSelectionChanged(bool changed) { m_selectionChanged = changed; }
    bool isSelectionChanged() const { return m_selectionChanged; }

    /// Moves the grabbed anchor with its handles.
    void moveAnchorBy(ASFixed dx, ASFixed dy);

    /// Moves the handle that the tag names. With `symmetric`, the other moves the opposite way, and any tag but that
    /// of handle V stands for handle Y.
    void moveHandleBy(ASFixed dx, ASFixed dy, std::string_view tag, bool symmetric);

    /// Moves the handle with the pointer, and turns the other by the angle that the pointer swept about the anchor.
    void rotateOppositeHandle(ASFixedPoint previous, ASFixedPoint current, std::string_view tag);

    // Adding, deleting and converting

    /// Splits the edge whose piece of the frame line was hit: a line at the very point, a curve at its nearest.
    void addAnchorAt(AVPageView view, int x, int y);

    bool canDeleteAnchor() const;

    /// Deletes the anchor whose square was hit. Requires canDeleteAnchor().
    void deleteAnchorAt();

    /// Gives the grabbed anchor two handles of no length, or takes its handles away.
    void convertGrabbedAnchor(bool smooth);

private:
    /// Fewer enclose nothing.
    static constexpr std::size_t MIN_ANCHORS = 3;

    void select(ReshapeTargetInfo target);
    void forgetSelection();
    bool followTarget(const PageContent& page);
    void takeBackEdit();
    void redrawObject(const PageContent& page);
    void drawMarks(const PageContent& page);
    void removeMarks();

    std::optional<std::size_t> findHitAnchor() const;
    void grabAnchor(std::size_t position);
    void moveHandlesSymmetric(ASFixed dx, ASFixed dy, std::string_view tag);
    void moveOneHandle(ASFixed dx, ASFixed dy, std::string_view tag);
    void makeAnchorSmooth(std::size_t position);
    void makeAnchorCorner(std::size_t position);

    OCMReshapeDrafter m_drafter;
    int m_markedPage = NO_PAGE; ///< the page that may carry marks

    ReshapeTargetInfo m_hitTarget;
    ReshapeTargetInfo m_target;         ///< the selected object as it stands on the page
    ReshapeTargetInfo m_originalTarget; ///< the same as the undo list knows it
    PathSegments m_segments;
    PathSegments m_originalSegments;

    // All point into m_segments.
    PointRef m_anchor = nullptr;
    PointRef m_anchorTwin = nullptr; ///< the move's point, when the anchor is the start and occurs twice
    PointRef m_handleV = nullptr;    ///< the first control point of the segment that leaves the anchor
    PointRef m_handleY = nullptr;    ///< the second control point of the segment that ends at it
    bool m_selectionChanged = false;
};
