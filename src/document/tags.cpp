#include "tags.h"

#include <algorithm>

std::string_view tagOf(PDEElement element)
{
    if (!isContainer(element))
        return {};
    return ASAtomGetString(PDEContainerGetMCTag(element));
}

bool hasTag(PDEElement element, TagList tags)
{
    return std::ranges::find(tags, tagOf(element)) != tags.end();
}

Ref<PDEContainer> createTaggedContainer(std::string_view tag)
{
    return Ref(PDEContainerCreate(ASAtomFromString(tag)));
}

Ref<PDEContainer> wrapInTaggedContainer(PDEElement element, std::string_view tag)
{
    Ref<PDEContainer> container = createTaggedContainer(tag);
    PDEContentAddElem(PDEContainerGetContent(container), BEFORE_FIRST, element);
    return container;
}

PDEPath pathInContainer(PDEElement container)
{
    if (!isContainer(container))
        return nullptr;
    const PDEContent content = PDEContainerGetContent(container);
    if (PDEContentGetNumElems(content) == 0)
        return nullptr;
    const PDEElement first = PDEContentGetElem(content, 0);
    return isPath(first) ? first : nullptr;
}
