#pragma once

#include "hostscopes.h"
#include "ocmfreedrafter.h"

#include <optional>

/// The engine of the Free Shape tool. Points are in the device space of the view that comes with them.
///
/// The first point fixes the shape's document and page and opens a host undo operation. That ends, once, when the
/// shape is closed, loses its last point or is discarded.
class OCMFreeDesigner
{
public:
    /// Discards a shape that is still in progress.
    ~OCMFreeDesigner();

    /// From three points on.
    bool canClose() const;
    /// False as long as the shape cannot be closed.
    bool isNearStartPoint(AVPageView view, int x, int y) const;
    /// Strictly inside the crop box and, with a shape in progress, on its page.
    bool canAddPointAt(AVPageView view, int x, int y) const;

    /// For a point that canAddPointAt accepts. False when the shape is full or no longer on its page.
    bool addPoint(AVPageView view, int x, int y);
    /// False when the shape is no longer on its page.
    bool removeLastPoint();
    /// Discards the shape. False when it was no longer on its page.
    bool removeAllPoints();
    /// Makes a spot object and its undo entry, if the shape can be closed. False when it is no longer on its page.
    bool closeShape();

private:
    bool isDrawing() const { return m_drafter.getPointCount() > 0; }
    bool showsShapePage(AVPageView view) const;
    template <typename Edit>
    bool editShape(Edit&& edit);
    /// Registers the undo entry of the object that has just been appended to the page.
    void finish(const PageContent& page, const Ref<PDEContainer>& object);
    /// Closes the undo operation and forgets the shape's page.
    void clear();

    OCMFreeDrafter m_drafter;
    AVDoc m_document = nullptr;
    int m_pageNumber = 0;
    std::optional<UndoOperation> m_undoOperation;
};
