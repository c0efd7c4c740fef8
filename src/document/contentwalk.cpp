/*
 * Finds, removes and replaces elements in a page's tree of nested containers. Searches by tag and
 * removals share one backward walk, whose visitor decides at each element whether to go deeper, go
 * on or stop. Lookups by path instead descend one container per step, and they differ in how they
 * treat a path that no longer fits the page. Positions count within one content, so a path must be
 * resolved again after the elements before it have changed.
 */
#include "contentwalk.h"

namespace {

/// One record serves the whole walk, so that visiting an element allocates nothing. True when it was stopped.
bool walkContent(PDEContent content, ElementPlace& place, const std::function<Walk(const ElementPlace&)>& visit)
{
    // Walk from the top down, so that an insertion or a removal never moves an element still to be visited.
    for (int index = PDEContentGetNumElems(content) - 1; index >= 0; --index) {
        // All three fields are set afresh on each round, because a walk through a container leaves
        // them pointing inside it.
        place.element = PDEContentGetElem(content, index);
        place.index = index;
        place.content = content;

        const Walk next = visit(place);
        if (next == Walk::Stop)
            return true;
        // The element is read again here, which is why a visitor that has removed it must not
        // answer Enter.
        if (next == Walk::Enter && isContainer(place.element)) {
            place.containerPath.push_back(index);
            if (walkContent(PDEContainerGetContent(place.element), place, visit))
                return true;
            // Skipped when the walk was stopped, so that the path still leads to the element
            // found.
            place.containerPath.pop_back();
        }
    }
    return false;
}

PDEElement elementOrNull(PDEContent content, int index)
{
    return index >= 0 && index < PDEContentGetNumElems(content) ? PDEContentGetElem(content, index) : nullptr;
}

} // namespace

std::optional<ElementPlace> walkBackward(PDEContent content, const std::function<Walk(const ElementPlace&)>& visit)
{
    ElementPlace place;
    if (!walkContent(content, place, visit))
        return std::nullopt;
    return place;
}

PDEContent resolveContainerPath(PDEContent pageContent, const ContainerPath& path)
{
    PDEContent content = pageContent;
    for (const int index : path) {
        if (const PDEElement element = PDEContentGetElem(content, index); isContainer(element))
            content = PDEContainerGetContent(element);
    }
    return content;
}

PDEContent findContentAt(PDEContent pageContent, const ContainerPath& path)
{
    PDEContent content = pageContent;
    for (const int step : path) {
        const PDEElement element = elementOrNull(content, step);
        if (!element || !isContainer(element))
            return nullptr;
        content = PDEContainerGetContent(element);
    }
    return content;
}

PDEElement findElementAt(PDEContent pageContent, const ContainerPath& path, int index)
{
    const PDEContent content = findContentAt(pageContent, path);
    return content ? elementOrNull(content, index) : nullptr;
}

std::optional<ElementPlace> findEnclosingContainer(PDEContent pageContent, const ContainerPath& path, TagList tags)
{
    PDEContent content = pageContent;
    for (auto step = path.begin(); step != path.end(); ++step) {
        // Unlike findContentAt, this takes the path as valid: each step must name an existing
        // container.
        const PDEContainer container = PDEContentGetElem(content, *step);
        // With the path {2, 0, 5} and a match at the second step, the result has index 0, the
        // content of container 2 and the path {2}.
        if (hasTag(container, tags))
            return ElementPlace{container, *step, content, {path.begin(), step}};
        content = PDEContainerGetContent(container);
    }
    return std::nullopt;
}

PDEContent findContainerContentByTag(PDEContent content, std::string_view tag)
{
    if (tag.empty())
        return nullptr;
    const auto found = walkBackward(
        content, [tag](const ElementPlace& place) { return tagOf(place.element) == tag ? Walk::Stop : Walk::Enter; });
    return found ? PDEContainerGetContent(found->element) : nullptr;
}

bool removeContainersByTag(PDEContent content, TagList tags)
{
    bool removed = false;
    walkBackward(content, [&](const ElementPlace& place) {
        // A match goes with all it holds, so Pass skips its inside. Others are entered, as a match
        // may be nested in them.
        if (!isContainer(place.element) || !hasTag(place.element, tags))
            return Walk::Enter;
        PDEContentRemoveElem(place.content, place.index);
        removed = true;
        return Walk::Pass;
    });
    return removed;
}

bool removeContainersByTag(PDEContent content, std::string_view tag)
{
    return removeContainersByTag(content, TagList(&tag, 1));
}

int appendElement(PDEContent content, PDEElement element)
{
    PDEContentAddElem(content, AFTER_LAST, element);
    return PDEContentGetNumElems(content) - 1;
}

void replaceElement(PDEContent content, int index, PDEElement replacement)
{
    // The new element goes in after the old one: for index 3 it lands at 4, and the removal moves
    // it down to 3.
    PDEContentAddElem(content, index, replacement);
    PDEContentRemoveElem(content, index);
}

PDEPath lastPathOf(PDEContent content)
{
    // An empty content asks for position -1, which gives null.
    const PDEElement last = elementOrNull(content, PDEContentGetNumElems(content) - 1);
    return last && isPath(last) ? last : nullptr;
}
