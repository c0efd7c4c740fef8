#pragma once

#include "pagecontent.h"
#include "separation.h"
#include "zqjundo.h"

/// A page element that the Object tool can cover. With `content` set and `element` null, what shows at the point
/// is not to be covered: an existing spot object, or an element that no cover can be made for, such as a shading.
struct ObjectTarget : ElementPlace
{
    int pageNumber = NO_PAGE;
};

/// The Object tool's engine: puts a spot object right over a text, path, image or form, which stays as it is.
class OCMObjectDesigner
{
public:
    /// The topmost element that shows at `point` (page space), or an empty target.
    /// The handles in it are borrowed: they last while the page stays unchanged.
    ObjectTarget collectTargetsAt(const PageContent& page, ASFixedPoint point) const;

    /// Covers the topmost element under the device point, as one undo step. False when there is none. A failure
    /// before the cover stands registers nothing.
    bool colorObjectAt(AVPageView view, int x, int y);

    /// Covers every visible element of the types on the page, outside spot objects. Gives their number.
    int colorObjectsInContent(const std::vector<ElementType>& types, const PageContent& page);

    /// Makes what was covered since the last call one undo step, if need be an empty one. Due after a failed run too,
    /// which gets a step only when it covered something.
    void registerUndo(WorkEnd end = WorkEnd::Completed);

private:
    static bool hitTestElement(PDEElement element, ASFixedPoint point);
    void colorElement(const ObjectTarget& target, const SpotInk& ink);
    void wrapInObjectContainer(const ObjectTarget& target, PDEElement cover);

    std::vector<ZQJUndoData> m_undoData;
};
