/*
 * Finds the spot object under the pointer and outlines selected ones. Hit testing walks the page
 * content from the top down and turns the first hit into a target record, whose element is null
 * when nothing was hit. addStroke() draws the outline into its own tagged container inside the
 * stroke container and stores the tag in the target, which removeStroke() needs to find it again.
 */
#include "ocmspotdesigner.h"

#include "draftmarks.h"
#include "hittest.h"

namespace {

Walk hitTestContainer(PDEContainer container, ASFixedPoint point)
{
    if (!isVisibleInOC(container))
        return Walk::Pass;
    // Other containers may hold spot objects, so they are entered; a spot object is judged as a
    // whole by its first element and is not entered.
    if (!isSpotObject(container))
        return Walk::Enter;

    const PDEContent object = PDEContainerGetContent(container);
    const bool isHit = PDEContentGetNumElems(object) > 0 && isElementAtPoint(PDEContentGetElem(object, 0), point);
    return isHit ? Walk::Stop : Walk::Pass;
}

/// The topmost spot object under the point. Artwork that lies over it is not in the way.
std::optional<ElementPlace> hitTestContent(PDEContent content, ASFixedPoint point)
{
    return walkBackward(content, [point](const ElementPlace& place) {
        return isContainer(place.element) ? hitTestContainer(place.element, point) : Walk::Pass;
    });
}

/// Empty when all are in use.
std::string unusedStrokeTag(PDEContent outlines)
{
    // Tags freed by removeStroke() are used again: with digits 0 and 2 taken, the result ends in
    // 1.
    for (std::size_t digit = 0; digit < MAX_SELECTED_TARGETS; ++digit) {
        const std::string tag = std::string(TAG_STROKE) + std::to_string(digit);
        if (!findContainerContentByTag(outlines, tag))
            return tag;
    }
    return {};
}

} // namespace

SimpleTargetElementStruct OCMSpotDesigner::makeTargetRecord(const ElementPlace& object, int pageNumber)
{
    const PDEPath path = pathInContainer(object.element);
    if (!path)
        return {};
    // The element is the path inside the container, while index, content and containerPath give
    // the place of the container itself.
    return {.element = retain(path),
            .index = object.index,
            .content = object.content,
            .path = object.containerPath,
            .pageNumber = pageNumber};
}

SimpleTargetElementStruct OCMSpotDesigner::hitTestObject(AVPageView view, int x, int y)
{
    const PageContent page(view);
    const auto object = hitTestContent(page.content(), AVPageViewDevicePointToPage(view, x, y));
    return object ? makeTargetRecord(*object, page.number()) : SimpleTargetElementStruct();
}

bool OCMSpotDesigner::pickObjectAtPoint(AVPageView view, int x, int y)
{
    // Asked at every move of the pointer, which must not bring up a message on a page that cannot be read.
    try {
        return hitTestObject(view, x, y).element != nullptr;
    } catch (const HostError&) {
        return false;
    }
}

void OCMSpotDesigner::addStroke(SimpleTargetElementStruct& target)
{
    editContainer(TAG_STROKE, [&target](PDEContent outlines) {
        const std::string tag = unusedStrokeTag(outlines);
        // With no tag left the target stays as it was, without an outline.
        if (tag.empty())
            return;
        const Ref<PDEPath> outline = createStrokeOutline(target.element);
        appendElement(outlines, wrapInTaggedContainer(outline, tag));
        target.strokeElement = outline;
        target.strokeTag = tag;
    });
}

void OCMSpotDesigner::removeStroke(const SimpleTargetElementStruct& target)
{
    editContainer(TAG_STROKE, [&target](PDEContent outlines) { removeContainersByTag(outlines, target.strokeTag); });
}

int OCMSpotDesigner::getStrokeCount() const
{
    const PageContent page = targetPage();
    const PDEContent outlines = findContainerContentByTag(page.content(), TAG_STROKE);
    return outlines ? PDEContentGetNumElems(outlines) : 0;
}
