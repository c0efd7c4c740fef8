#include "ucmfreetool.h"

#include "guard.h"
#include "ucmfreedialog.h"

#include <wx/intl.h>

UCMDialog* UCMFreeTool::createDialog(wxWindow* parent)
{
    return new UCMFreeDialog(parent, _("Specify Free Shape"));
}

void UCMFreeTool::startWork()
{
    dialog<UCMFreeDialog>().createDesigner();
    UCMEventTool::startWork();
}

void UCMFreeTool::finishWork()
{
    auto& window = dialog<UCMFreeDialog>();
    withFinalStep([&] { window.closeShapeIfPossible(); }, [&] { window.discardShape(); });
}

void UCMFreeTool::resetWork()
{
    withFinalStep([this] { finishWork(); }, [this] { dialog<UCMFreeDialog>().createDesigner(); });
}

void UCMFreeTool::onDrag(const MouseDrag& drag)
{
    dialog().postEvent(EVENT_MOUSE_DRAG, drag.pageView, drag.position.x, drag.position.y, drag.previous.x,
                       drag.previous.y, drag.modifiers);
    AVPageViewDrawNow(drag.pageView);
}
