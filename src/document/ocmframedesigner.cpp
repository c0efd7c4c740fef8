/*
 * Covers a page with a filled and stroked rectangle in the tool's ink. Each call of createFrame
 * adds an entry to `m_undoData`, and registerUndo hands over what has gathered, so a run over
 * several pages becomes one step once it is called at the end. Callers count pages from 1, while
 * page access and undo entries count from 0.
 */
#include "ocmframedesigner.h"

#include "logutil/logutil.h"
#include "pathsegments.h"
#include "separation.h"
#include "viewmetrics.h"

bool OCMFrameDesigner::createFrame(int pageNumber)
{
    return logutil::reportingOutOfMemory([&] {
        const PageContent page(activeDocument(), pageNumber - 1);

        const SpotInk ink(page.document(), environment().getFrameToolColor());
        const Ref frame = createPath(rectangleSegments(page.cropBox()), PaintOp::FillAndStroke, ink.graphicState());
        appendObjectContainer(page.content(), frame, pageNumber);

        page.commit();
        return true;
    });
}

int OCMFrameDesigner::getPageNumberAt(AVPageView view, int x, int y) const
{
    // The host counts from 0, so its page 0 is returned as 1, the form that createFrame expects.
    return isPointInPage(view, x, y) ? AVPageViewGetPageNum(view) + 1 : NO_PAGE;
}

void OCMFrameDesigner::registerUndo(WorkEnd end)
{
    registerUndoRecord(activeDocument(), UNDO_TYPE_FRAME, std::move(m_undoData), end);
}

void OCMFrameDesigner::appendObjectContainer(PDEContent content, PDEElement element, int pageNumber)
{
    const Ref container = wrapInTaggedContainer(element, TAG_OBJECT);
    const int index = appendElement(content, container);
    // The entry is added only once the container is in the content, so a failed append leaves none
    // behind. It stores the index that the append returned.
    m_undoData.push_back({.newElement = container, .index = index, .pageNumber = pageNumber - 1});
}
