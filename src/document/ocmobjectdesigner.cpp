#include "ocmobjectdesigner.h"

#include "covers.h"
#include "guard.h"
#include "hittest.h"
#include "logutil/logutil.h"

#include <algorithm>
#include <span>

namespace {

/// The kinds of element that a cover can be made for.
constexpr ElementType COVERABLE_TYPES[] = {ElementType::Text, ElementType::Path, ElementType::Image, ElementType::Form};

bool isTargetType(PDEElement element, std::span<const ElementType> types)
{
    return std::ranges::find(types, PDEObjectGetType(element)) != types.end();
}

bool hitTestForm(PDEForm form, ASFixedPoint point)
{
    return isStrictlyInside(PDEFormGetBBox(form), point) && isInsideClip(form, point);
}

} // namespace

ObjectTarget OCMObjectDesigner::collectTargetsAt(const PageContent& page, ASFixedPoint point) const
{
    auto hit =
        findTopmost(page.content(), point, [point](PDEElement element) { return hitTestElement(element, point); });
    if (!hit)
        return {};
    // What shows there hides what lies beneath, also when it cannot be covered: a click covers only what a run
    // over the page would cover at that point.
    if (!isTargetType(hit->element, COVERABLE_TYPES) || findEnclosingSpotObject(page.content(), hit->containerPath))
        hit->element = nullptr;
    return {*hit, page.number()};
}

bool OCMObjectDesigner::colorObjectAt(AVPageView view, int x, int y)
{
    return logutil::reportingOutOfMemory([&] {
        const PageContent page(view);
        const ObjectTarget target = collectTargetsAt(page, AVPageViewDevicePointToPage(view, x, y));
        if (!target.element)
            return false;

        // A cover that stands on the page has its undo entry, also when the page could not be finished.
        registeringUndo(
            [&] {
                colorElement(target, SpotInk(page.document(), environment().getObjectToolColor()));
                page.commit();
            },
            [this](WorkEnd end) { registerUndo(end); });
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
            logutil::reportingOutOfMemory([&] { colorElement({place, page.number()}, ink); });
            ++createdCount;
        }
        return Walk::Enter;
    };
    withFinalStep([&] { walkBackward(page.content(), visit); }, [&] { page.commit(); });
    return createdCount;
}

void OCMObjectDesigner::registerUndo(WorkEnd end)
{
    registerUndoRecord(activeDocument(), UNDO_TYPE_OBJECT, std::move(m_undoData), end);
}

bool OCMObjectDesigner::hitTestElement(PDEElement element, ASFixedPoint point)
{
    // A form is taken where its cover will lie: over its whole box.
    return PDEObjectGetType(element) == ElementType::Form ? hitTestForm(element, point) : showsAt(element, point);
}

void OCMObjectDesigner::colorElement(const ObjectTarget& target, const SpotInk& ink)
{
    switch (PDEObjectGetType(target.element)) {
    case ElementType::Text:
        return wrapInObjectContainer(target, ink.colorText(target.element));
    case ElementType::Image:
        return wrapInObjectContainer(target, colorImage(target.element, ink.graphicState()));
    case ElementType::Form:
        return wrapInObjectContainer(target, colorForm(target.element, ink.graphicState()));
    default:
        return wrapInObjectContainer(target, ink.colorPath(target.element));
    }
}

void OCMObjectDesigner::wrapInObjectContainer(const ObjectTarget& target, PDEElement cover)
{
    const Ref container = wrapInTaggedContainer(cover, TAG_OBJECT);
    // A cover that the content refuses, nested too deeply, is not there to be taken back.
    PDEContentAddElem(target.content, target.index, container);
    m_undoData.push_back({.newElement = container,
                          .index = target.index + 1,
                          .pageNumber = target.pageNumber,
                          .containerPath = target.containerPath});
}
