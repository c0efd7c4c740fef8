/*
 * Turns the drafted contours into spot objects on the page and hands them to undo. commitDrafter()
 * must run first: it leaves the new objects as the page's last elements and their number in
 * m_draftedPathCount, which is all getAddedTargets() has to find them by. recordUndoTargets() then
 * files the targets it is given and ends the open undo operation.
 */
#include "ocmspotdesigner.h"

#include "zqjundo.h"

namespace {

std::vector<Ref<PDEContainer>> wrapPaintedPaths(PDEContent contours)
{
    std::vector<Ref<PDEContainer>> objects;
    for (int index = 0; index < PDEContentGetNumElems(contours); ++index) {
        const PDEPath contour = PDEContentGetElem(contours, index);
        if (PDEPathGetPaintOp(contour) != PaintOp::None)
            objects.push_back(wrapInTaggedContainer(contour, TAG_OBJECT));
    }
    return objects;
}

/// Appends and commits all of the objects, or none.
void appendObjects(const PageContent& page, const std::vector<Ref<PDEContainer>>& objects)
{
    const int formerCount = PDEContentGetNumElems(page.content());
    try {
        for (const Ref<PDEContainer>& object : objects)
            appendElement(page.content(), object);
        page.commit();
    } catch (...) {
        // The index stays put because later elements move down: with 10 elements before and 3
        // appended, element 10 is removed three times. A partly finished append is taken back the
        // same way.
        while (PDEContentGetNumElems(page.content()) > formerCount)
            PDEContentRemoveElem(page.content(), formerCount);
        throw;
    }
}

} // namespace

void OCMSpotDesigner::commitDrafter()
{
    if (m_markerInfos.empty())
        return;

    const PageContent page = targetPage();
    // The contours must be collected before the work containers are removed.
    const std::vector<Ref<PDEContainer>> objects = wrapPaintedPaths(workContent(page, TAG_DRAFTER));
    removeContainers(SPOT_WORK_TAGS);
    appendObjects(page, objects);
    // From here the count means objects at the end of the page, no longer contours in the drafter.
    m_draftedPathCount = static_cast<int>(objects.size());
}

std::vector<SimpleTargetElementStruct> OCMSpotDesigner::getAddedTargets() const
{
    const PageContent page = targetPage();
    const int end = PDEContentGetNumElems(page.content());

    std::vector<SimpleTargetElementStruct> targets;
    for (int index = end - m_draftedPathCount; index < end; ++index)
        targets.push_back(
            makeTargetRecord({PDEContentGetElem(page.content(), index), index, page.content(), {}}, m_pageNumber));
    return targets;
}

void OCMSpotDesigner::recordUndoTargets(const std::vector<SimpleTargetElementStruct>& targets)
{
    const PageContent page = targetPage();

    std::vector<ZQJUndoData> entries;
    for (const SimpleTargetElementStruct& target : targets)
        entries.push_back({.newElement = retain(findElementAt(page.content(), target.path, target.index)),
                           .index = target.index,
                           .pageNumber = target.pageNumber,
                           .containerPath = target.path});
    if (!entries.empty())
        registerUndoRecord(currentDocument(), UNDO_TYPE_SPOT, std::move(entries));
    m_undoOperation.reset();
}
