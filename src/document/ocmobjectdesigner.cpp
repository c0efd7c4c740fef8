#include "ocmobjectdesigner.h"

#include "covers.h"
#include "guard.h"
#include "hittest.h"
#include "logutil/logutil.h"

#include <algorithm>

namespace {

bool isPainted(TextRenderMode mode)
{
    return mode != TextRenderMode::Invisible;
}

bool isTargetType(PDEElement element, const std::vector<ElementType>& types)
{
    return std::ranges::find(types, PDEObjectGetType(element)) != types.end();
}

Ref<PDEElement> createCover(PDEElement element, const SpotInk& ink)
{
    switch (PDEObjectGetType(element)) {
    case ElementType::Image:
        return createImageCover(element, ink.graphicState());
    case ElementType::Form:
        return createFormCover(element, ink.graphicState());
    default:
        return ink.paintCopy(element);
    }
}

} // namespace

ObjectTarget OCMObjectDesigner::collectTargetsAt(PDEContent pageContent, ASFixedPoint point) const
{
    auto hit = findTopmost(pageContent, [point](PDEElement element) { return hitTestElement(element, point); });
    if (hit && findEnclosingContainer(pageContent, hit->containerPath, {&TAG_OBJECT, 1}))
        hit->element = nullptr;
    return hit.value_or(ObjectTarget{});
}

bool OCMObjectDesigner::colorObjectAt(AVPageView view, int x, int y)
{
    return logutil::reportingOutOfMemory([&] {
        const PageContent page(view);
        const ObjectTarget target = collectTargetsAt(page.content(), AVPageViewDevicePointToPage(view, x, y));
        if (!target.element)
            return false;

        colorElement(target, SpotInk(page.document(), environment().getObjectToolColor()), page.number());
        page.commit();
        registerUndo();
        return true;
    });
}

int OCMObjectDesigner::colorObjectsInContent(const std::vector<ElementType>& types, const PageContent& page)
{
    const SpotInk ink(page.document(), environment().getObjectToolColor());
    int createdCount = 0;
    const auto visit = [&](const ElementPlace& place) {
        if (!isVisibleInOC(place.element) || isSpotObject(place.element))
            return Walk::Pass;
        if (isTargetType(place.element, types)) {
            logutil::reportingOutOfMemory([&] { colorElement(place, ink, page.number()); });
            ++createdCount;
        }
        return Walk::Enter;
    };
    withFinalStep([&] { walkBackward(page.content(), visit); }, [&] { page.commit(); });
    return createdCount;
}

void OCMObjectDesigner::registerUndo()
{
    registerUndoRecord(activeDocument(), UNDO_TYPE_OBJECT, std::move(m_undoData));
}

bool OCMObjectDesigner::hitTestElement(PDEElement element, ASFixedPoint point)
{
    switch (PDEObjectGetType(element)) {
    case ElementType::Text:
        return hitTestText(element, point, isPainted);
    case ElementType::Path:
    case ElementType::Image:
        return hitTestShape(element, point);
    case ElementType::Form:
        return isStrictlyInside(PDEFormGetBBox(element), point) && isInsideClip(element, point);
    default:
        return false;
    }
}

void OCMObjectDesigner::colorElement(const ObjectTarget& target, const SpotInk& ink, int pageNumber)
{
    const Ref container = wrapInTaggedContainer(createCover(target.element, ink), TAG_OBJECT);
    m_undoData.push_back({.newElement = container,
                          .index = target.index + 1,
                          .pageNumber = pageNumber,
                          .containerPath = target.containerPath});
    PDEContentAddElem(target.content, target.index, container);
}
