/*
 * Recolours what is clicked by putting a coloured copy in its place. The device point is turned
 * into page space, the topmost element showing there is found, and only a text or a path goes on
 * to be copied in the tool's ink. The class keeps no state: an EditTarget carries both the element
 * to copy and the place to fill, which differ when the element sits in a spot object. The target's
 * handles are borrowed, so it should be used while its page content is open.
 */
#include "ocmeditdesigner.h"

#include "hittest.h"
#include "logutil/logutil.h"
#include "separation.h"
#include "zqjundo.h"

bool OCMEditDesigner::changeColorAt(AVPageView view, int x, int y) const
{
    return logutil::reportingOutOfMemory([&] {
        const PageContent page(view);
        const EditTarget target = findTargetAt(page, AVPageViewDevicePointToPage(view, x, y));
        return changeElementColor(page, target);
    });
}

EditTarget OCMEditDesigner::findTargetAt(const PageContent& page, ASFixedPoint point) const
{
    // An image or a shading cannot be recoloured, but where it shows it keeps the click from what lies under it.
    const auto hit =
        findTopmost(page.content(), point, [point](PDEElement element) { return showsAt(element, point); });
    // The empty target has a null element, which canChangeColor turns down, so a click on nothing
    // changes nothing.
    if (!hit)
        return {};

    const auto spotObject = findEnclosingSpotObject(page.content(), hit->containerPath);
    // The place is the spot object's if there is one, and at first so is `element`. The exchange
    // then moves that object to `container` and puts the clicked element in its stead: for a path
    // inside a spot object at index 5, the index stays 5 while `element` is the path.
    EditTarget target{spotObject.value_or(*hit), spotObject.has_value(), page.number()};
    if (spotObject)
        target.container = std::exchange(target.element, hit->element);
    return target;
}

bool OCMEditDesigner::canChangeColor(const EditTarget& target)
{
    // The null test must come first, as there is no object whose type could be asked.
    if (!target.element)
        return false;
    const ElementType type = PDEObjectGetType(target.element);
    return type == ElementType::Text || type == ElementType::Path;
}

bool OCMEditDesigner::changeElementColor(const PageContent& page, const EditTarget& target)
{
    if (!canChangeColor(target))
        return false;

    const SpotInk ink(page.document(), environment().getEditToolColor());
    const bool isText = PDEObjectGetType(target.element) == ElementType::Text;
    // Only texts and paths get past the check above, so whatever is not a text is a path.
    replaceObjectContainer(target, isText ? ink.colorText(target.element) : ink.colorPath(target.element));
    page.commit();
    return true;
}

void OCMEditDesigner::replaceObjectContainer(const EditTarget& target, Ref<PDEElement> recolored)
{
    // In a spot object the whole container is replaced, so the copy gets a new tagged one; artwork
    // is replaced by the bare copy.
    const Ref placed = target.inSpotObject ? wrapInTaggedContainer(recolored, TAG_OBJECT) : recolored;
    // The entry comes first: should it fail, the page is still as it was.
    registerUndo(target, placed);
    replaceElement(target.content, target.index, placed);
}

void OCMEditDesigner::registerUndo(const EditTarget& target, Ref<PDEElement> placed)
{
    // The old element is only borrowed from the content that is about to drop it, so the entry
    // takes its own reference. It must be the same object that stood at `index`: the container for
    // a spot object, not the element inside.
    registerUndoRecord(activeDocument(), UNDO_TYPE_EDIT,
                       {{.newElement = std::move(placed),
                         .oldElement = retain(target.inSpotObject ? target.container : target.element),
                         .index = target.index,
                         .pageNumber = target.pageNumber,
                         .containerPath = target.containerPath}});
}
