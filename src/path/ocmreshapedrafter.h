#pragma once

#include "contentwalk.h"
#include "pagecontent.h"
#include "reshapeoutline.h"

/// A spot object or an editing mark. It is known by its container; the numbers only say where that was last seen.
/// A new record is a miss.
struct ReshapeTargetInfo
{
    Ref<PDEPath> element{}; ///< the path that was hit
    Ref<PDEContainer> container{};
    std::string_view tag{}; ///< the container's
    int index = NO_INDEX;   ///< of the container in its content
    ContainerPath containerPath{};
    int pageNumber = NO_PAGE;
};

/// The Reshape tool's work on a page: finds objects and marks, puts an edited object in its place, and draws the
/// marks, each in a container of its own on top of everything. The caller commits the page.
class OCMReshapeDrafter
{
public:
    OCMReshapeDrafter() { updateMarkSizes(); }

    /// The topmost path at the point, if it lies in a container with one of the tags; the outermost such counts.
    static ReshapeTargetInfo findTarget(const PageContent& page, ASFixedPoint point, TagList tags);

    /// The spot object `container`, wherever it stands on the page now; a miss when it is gone.
    static ReshapeTargetInfo findObject(const PageContent& page, PDEContainer container);

    /// Puts the spot object `container` in the place of `target`, which must be up to date, and then names that.
    static void redrawObject(const PageContent& page, ReshapeTargetInfo& target, PDEContainer container);

    /// The anchor that an anchor square stands for.
    static ASFixedPoint getMarkAnchor(PDEPath square);

    /// Sizes the marks for the zoom of the active view and the display scale.
    void updateMarkSizes();

    void drawFrameLine(const PageContent& page, const PathSegments& outline) const;

    /// One piece for each edge, as edgeFrom() gives it, so that a click names the edge.
    void drawFrameLineSegments(const PageContent& page, const PathSegments& outline) const;

    /// Either handle may be null.
    void drawHandles(const PageContent& page, ASFixedPoint anchor, const ASFixedPoint* handleV,
                     const ASFixedPoint* handleY) const;

    /// `grabbed` may be null.
    void drawAnchorPoints(const PageContent& page, const PathSegments& outline, const ASFixedPoint* grabbed) const;

    static void removeMarks(const PageContent& page);

private:
    // In points.
    float m_anchorHalfSize = 0;
    float m_handleRadius = 0;
    float m_thinLineWidth = 0;
    float m_frameLineWidth = 0;
};
