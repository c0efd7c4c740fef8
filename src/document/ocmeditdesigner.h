#pragma once

#include "contentwalk.h"
#include "pagecontent.h"

/// The `element` under a point, with the place of what a recolouring replaces: the outermost spot object around the
/// element, or else the element itself. The handles are borrowed.
struct EditTarget : ElementPlace
{
    bool inSpotObject = false;
    int pageNumber = NO_PAGE;
    PDEContainer container = nullptr; ///< that spot object
};

/// The Change Object Color tool's engine.
class OCMEditDesigner
{
public:
    /// Replaces the topmost text or path that shows at the device point, be it a spot object or artwork, by a copy in
    /// the tool's colour, as one undo step. A text keeps its render mode, and its fill and stroke both take the
    /// colour. False when nothing shows there, or something of another kind.
    bool changeColorAt(AVPageView view, int x, int y) const;

    /// The topmost element that shows at `point` (page space), of any kind, or an empty target.
    EditTarget findTargetAt(const PageContent& page, ASFixedPoint point) const;
    /// Whether a click on the target would recolour it.
    static bool canChangeColor(const EditTarget& target);

private:
    static bool changeElementColor(const PageContent& page, const EditTarget& target);
    static void replaceObjectContainer(const EditTarget& target, Ref<PDEElement> recolored);
    static void registerUndo(const EditTarget& target, Ref<PDEElement> placed);
};
