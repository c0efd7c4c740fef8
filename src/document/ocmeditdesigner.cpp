#include "ocmeditdesigner.h"

#include "hittest.h"
#include "logutil/logutil.h"
#include "pagecontent.h"
#include "separation.h"
#include "zqjundo.h"

namespace {

bool isFilledOnly(TextRenderMode mode)
{
    return mode == TextRenderMode::Fill || mode == TextRenderMode::FillAndClip;
}

bool canRecolor(PDEElement element)
{
    const ElementType type = PDEObjectGetType(element);
    return type == ElementType::Text || type == ElementType::Path;
}

} // namespace

bool OCMEditDesigner::changeColorAt(AVPageView view, int x, int y) const
{
    return logutil::reportingOutOfMemory([&] {
        const PageContent page(view);
        const EditTarget target = findTargetAt(page.content(), AVPageViewDevicePointToPage(view, x, y));
        if (!target.element || !canRecolor(target.element))
            return false;

        const SpotInk ink(page.document(), environment().getEditToolColor());
        replaceObjectContainer(target, ink.paintCopy(target.element), page.number());
        page.commit();
        return true;
    });
}

EditTarget OCMEditDesigner::findTargetAt(PDEContent pageContent, ASFixedPoint point) const
{
    const auto hit = findTopmost(pageContent, [point](PDEElement element) { return hitTestElement(element, point); });
    if (!hit)
        return {};
    const auto spotObject = findEnclosingContainer(pageContent, hit->containerPath, {&TAG_OBJECT, 1});
    return {hit->element, spotObject.value_or(*hit), spotObject.has_value()};
}

bool OCMEditDesigner::hitTestElement(PDEElement element, ASFixedPoint point)
{
    if (PDEObjectGetType(element) == ElementType::Text)
        return hitTestText(element, point, isFilledOnly);
    // An image or a shading cannot be recoloured, but where it shows it keeps the click from what lies under it.
    return hitTestShape(element, point);
}

void OCMEditDesigner::replaceObjectContainer(const EditTarget& target, Ref<PDEElement> recolored, int pageNumber)
{
    const ElementPlace& place = target.replaced;
    const Ref placed = target.inSpotObject ? wrapInTaggedContainer(recolored, TAG_OBJECT) : recolored;

    // The entry comes first: should it fail, the page is still as it was.
    registerUndoRecord(activeDocument(), UNDO_TYPE_EDIT,
                       {{placed, retain(place.element), place.index, pageNumber, place.containerPath}});
    replaceElement(place.content, place.index, placed);
}
