#include "ocmreshapedesigner.h"

#include "guard.h"
#include "viewmetrics.h"
#include "zqjundo.h"

OCMReshapeDesigner::~OCMReshapeDesigner()
{
    quietly([this] { endReshape(); });
}

ReshapeTargetInfo OCMReshapeDesigner::hitTest(AVPageView view, int x, int y, TagList tags)
{
    return OCMReshapeDrafter::findTarget(PageContent(view), AVPageViewDevicePointToPage(view, x, y), tags);
}

bool OCMReshapeDesigner::isInsidePage(AVPageView view, int x, int y)
{
    return isPointInPage(view, x, y);
}

bool OCMReshapeDesigner::canReshape(const ReshapeTargetInfo& target)
{
    return target.tag == TAG_OBJECT && PDEContentGetNumElems(PDEContainerGetContent(target.container)) == 1 &&
           pathInContainer(target.container) && countAnchors(readOutline(target.element)) >= MIN_ANCHORS;
}

void OCMReshapeDesigner::selectObject()
{
    resetSelection();
    select(m_hitTarget);
}

void OCMReshapeDesigner::reloadFromUndo()
{
    resetSelection();

    const ZQJUndoData& entry = environment().getUndoData()->entries.at(0);
    const PageContent page(currentDocument(), entry.pageNumber);
    ReshapeTargetInfo object =
        OCMReshapeDrafter::findObject(page, entry.inEffect ? entry.newElement : entry.oldElement);
    if (canReshape(object))
        select(std::move(object));
}

void OCMReshapeDesigner::resetSelection()
{
    withFinalStep([this] { takeBackEdit(); }, [this] { forgetSelection(); });
}

void OCMReshapeDesigner::beginReshape()
{
    takeBackEdit();
    if (hasSegments())
        followTarget(PageContent(currentDocument(), m_target.pageNumber));
}

void OCMReshapeDesigner::refreshDrafter()
{
    removeMarks();
    if (!hasSegments())
        return;

    const PageContent page(currentDocument(), m_target.pageNumber);
    if (!followTarget(page))
        return;
    m_markedPage = page.number();
    redrawObject(page);
    drawMarks(page);
    page.commit();
}

void OCMReshapeDesigner::commitReshape()
{
    registerUndoRecord(currentDocument(), UNDO_TYPE_RESHAPE,
                       {{.newElement = m_target.container,
                         .oldElement = m_originalTarget.container,
                         .index = m_target.index,
                         .pageNumber = m_target.pageNumber,
                         .containerPath = m_target.containerPath}});
    m_originalTarget = m_target;
    m_originalSegments = m_segments;
}

void OCMReshapeDesigner::endReshape()
{
    m_hitTarget = {};
    withFinalStep([this] { resetSelection(); }, [this] { removeMarks(); });
}

void OCMReshapeDesigner::select(ReshapeTargetInfo target)
{
    // A zoom while nothing was selected may have gone unnoticed.
    updateMarkSizes();

    m_segments = m_originalSegments = readOutline(target.element);
    m_target = m_originalTarget = std::move(target);
}

void OCMReshapeDesigner::forgetSelection()
{
    clearGrabbedPoints();
    m_target = m_originalTarget = {};
    m_segments = m_originalSegments = {};
}

/// Undo and redo move the object, replace it or take it away at any time between two presses.
bool OCMReshapeDesigner::followTarget(const PageContent& page)
{
    if (findElementAt(page.content(), m_target.containerPath, m_target.index) != m_target.container)
        m_target = OCMReshapeDrafter::findObject(page, m_target.container);
    if (!m_target.container)
        forgetSelection();
    return hasSegments();
}

void OCMReshapeDesigner::takeBackEdit()
{
    if (m_segments != m_originalSegments) {
        clearGrabbedPoints();
        m_segments = m_originalSegments;
    }
    if (!isPathChanged())
        return;

    const PageContent page(currentDocument(), m_target.pageNumber);
    if (followTarget(page))
        redrawObject(page);
    page.commit();
}

void OCMReshapeDesigner::redrawObject(const PageContent& page)
{
    const Ref<PDEContainer> object =
        m_segments == m_originalSegments
            ? m_originalTarget.container
            : wrapInTaggedContainer(replaceOutline(m_originalTarget.element, m_segments), TAG_OBJECT);
    OCMReshapeDrafter::redrawObject(page, m_target, object);
}

void OCMReshapeDesigner::drawMarks(const PageContent& page)
{
    if (environment().getReshapeMode() == RESHAPE_MODE_ADD_DELETE) {
        m_drafter.drawFrameLineSegments(page, m_segments);
    } else {
        m_drafter.drawFrameLine(page, m_segments);
        if (isAnchorGrabbed())
            m_drafter.drawHandles(page, *m_anchor, m_handleV, m_handleY);
    }
    m_drafter.drawAnchorPoints(page, m_segments, m_anchor);
}

void OCMReshapeDesigner::removeMarks()
{
    if (m_markedPage == NO_PAGE)
        return;
    const PageContent page(currentDocument(), m_markedPage);
    OCMReshapeDrafter::removeMarks(page);
    page.commit();
    m_markedPage = NO_PAGE;
}
