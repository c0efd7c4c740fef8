#include "ocmreshapedrafter.h"

#include "hittest.h"
#include "viewmetrics.h"

namespace {

ReshapeTargetInfo targetAt(const PageContent& page, const ElementPlace& container, PDEPath path)
{
    return {retain(path),    retain(container.element), tagOf(container.element),
            container.index, container.containerPath,   page.number()};
}

/// The host's own slack is in points. Zoomed in on a traced outline, it would reach over several anchors.
bool hitTestPath(PDEElement element, ASFixedPoint point, ASFixed slack)
{
    return isPath(element) && isNearBox(PDEElementGetBBox(element), point, slack) && hitTestShape(element, point);
}

} // namespace

ReshapeTargetInfo OCMReshapeDrafter::findTarget(const PageContent& page, ASFixedPoint point, TagList tags)
{
    const ASFixed onePixel = FloatToASFixed(1 / activeZoom());
    const auto path =
        findTopmost(page.content(), point, [&](PDEElement element) { return hitTestPath(element, point, onePixel); });
    if (!path)
        return {};
    const auto container = findEnclosingContainer(page.content(), path->containerPath, tags);
    return container ? targetAt(page, *container, path->element) : ReshapeTargetInfo{};
}

ReshapeTargetInfo OCMReshapeDrafter::findObject(const PageContent& page, PDEContainer container)
{
    const auto place = walkBackward(page.content(), [container](const ElementPlace& visited) {
        return visited.element == container ? Walk::Stop : Walk::Enter;
    });
    return place ? targetAt(page, *place, pathInContainer(container)) : ReshapeTargetInfo{};
}

void OCMReshapeDrafter::redrawObject(const PageContent& page, ReshapeTargetInfo& target, PDEContainer container)
{
    if (container == target.container)
        return;
    replaceElement(resolveContainerPath(page.content(), target.containerPath), target.index, container);
    target.container = retain(container);
    target.element = retain(pathInContainer(container));
}
