/*
 * Ties the reshape dialog's designer to the working time of the tool and feeds it zoom and drag
 * events. The designer is created before the base class starts work, so that it exists when events
 * arrive.
 */
#include "ucmreshapetool.h"

#include "guard.h"
#include "toolregistry.h"
#include "ucmreshapedialog.h"

UCMDialog* UCMReshapeTool::createDialog(wxWindow* parent)
{
    return new UCMReshapeDialog(parent, _("Reshape Object"));
}

void UCMReshapeTool::startWork()
{
    dialog<UCMReshapeDialog>().createDesigner();
    UCMEventTool::startWork();
}

void UCMReshapeTool::finishWork()
{
    dialog<UCMReshapeDialog>().destroyDesigner();
}

void UCMReshapeTool::resetWork()
{
    const RefreshPause pause;
    dialog<UCMReshapeDialog>().endReshape();
}

void UCMReshapeTool::onZoomChanged()
{
    dialog().postEvent(EVENT_REFRESH, AVDocGetPageView(activeDocument()));
}

void UCMReshapeTool::trackMouse(AVPageView pageView, int x, int y, UCMModifierFlags modifiers)
{
    // The new page is stored even when the click is used up. After work on page 3, a first click
    // on page 5 only resets, and a second one there edits. The very first click finds NO_PAGE and
    // goes straight through.
    const int previousPage = std::exchange(m_pageNumber, AVPageViewGetPageNum(pageView));
    if (previousPage != NO_PAGE && previousPage != m_pageNumber) {
        resetWork();
        return;
    }

    try {
        const bool dragged = runMouseLoop(pageView, x, y, modifiers);
        if (modifiers.modifierBit1 && !dragged)
            AVPageViewDrawNow(pageView);
    } catch (...) {
        // Half a drag has no undo entry and must not stay on the page.
        quietly([this] { resetWork(); });
        throw;
    }
}

void UCMReshapeTool::onDrag(const MouseDrag& drag)
{
    dialog().postEvent(EVENT_MOUSE_DRAG, drag.pageView, drag.position.x, drag.position.y, drag.modifiers);
    AVPageViewDrawNow(drag.pageView);
}
