/*
 * Holds the base of the spot designer: it forgets the work in stages and edits the tagged
 * containers on the target page. Changes to the page fetch its content anew, edit it and commit it
 * through the drafter, which also supplies the element count that foreign changes are measured
 * against.
 */
#include "ocmspotdesigner.h"

#include "logutil/logutil.h"

void OCMSpotDesigner::reset()
{
    clearDrafterPoints();
    clearMarkers();
    clearScopeImage();
    m_undoOperation.reset();
}

void OCMSpotDesigner::clearDrafterPoints()
{
    m_pageNumber = 0;
    m_drafter.clear();
    m_dragPoints.clear();
}

void OCMSpotDesigner::clearMarkers()
{
    m_markerInfos.clear();
    m_pendingStrokePoints.clear();
    m_deletePoints.clear();
    m_lineStart.reset();
    m_draftedPathCount = 0;
}

void OCMSpotDesigner::clearScopeImage()
{
    m_cemCutter.reset();
    m_scopeTile.reset();
}

bool OCMSpotDesigner::existIllegalObjectInDrafter() const
{
    // With 12 elements at the last commit and 13 on the page now, this is true.
    return PDEContentGetNumElems(targetPage().content()) != m_drafter.getCommittedElementCount();
}

void OCMSpotDesigner::appendContainer(std::string_view tag)
{
    const PageContent page = targetPage();
    appendElement(page.content(), createTaggedContainer(tag));
    commitPage(page);
}

void OCMSpotDesigner::removeContainers(std::string_view tag)
{
    removeContainers(TagList(&tag, 1));
}

void OCMSpotDesigner::removeContainers(TagList tags)
{
    const PageContent page = targetPage();
    if (removeContainersByTag(page.content(), tags))
        commitPage(page);
}

PDEContent OCMSpotDesigner::workContent(const PageContent& page, std::string_view tag)
{
    const PDEContent content = findContainerContentByTag(page.content(), tag);
    logutil::require(content != nullptr, ERROR_UNEXPECTED, "findContainerContentByTag(content, tag) != NULL");
    return content;
}

// Lookup, edit and commit share one PageContent. An edit that throws skips the commit.
void OCMSpotDesigner::editContainer(std::string_view tag, const ContentEdit& edit)
{
    const PageContent page = targetPage();
    edit(workContent(page, tag));
    commitPage(page);
}

void OCMSpotDesigner::editContainerIfPresent(std::string_view tag, const ContentEdit& edit)
{
    // Here a missing container is no error, whereas editContainer() alone would raise one through
    // workContent().
    if (findContainerContentByTag(targetPage().content(), tag))
        editContainer(tag, edit);
}
