#include "ucmspottool.h"

#include "guard.h"
#include "ucmspotdialog.h"

#include <wx/intl.h>

namespace {

/// Every reported position becomes a corner of the area or a dot, and one per poll would be far too many.
constexpr int POLLS_PER_DRAG = 5;

} // namespace

UCMDialog* UCMSpotTool::createDialog(wxWindow* parent)
{
    return new UCMSpotDialog(parent, _("Specify Spot"));
}

void UCMSpotTool::startWork()
{
    dialog<UCMSpotDialog>().createDesigner();
    UCMEventTool::startWork();
    dialog().postEvent(EVENT_START, nullptr);
}

void UCMSpotTool::finishWork()
{
    UCMSpotDialog& window = dialog<UCMSpotDialog>();
    withFinalStep([&] { window.cancelSpecify(); }, [&] { window.deleteDesigner(); });
}

void UCMSpotTool::resetWork()
{
    dialog<UCMSpotDialog>().cancelSpecify();
}

void UCMSpotTool::onDrag(const MouseDrag& drag)
{
    if (drag.poll % POLLS_PER_DRAG == 0)
        dialog().postEvent(EVENT_MOUSE_DRAG, drag.pageView, drag.position.x, drag.position.y, drag.modifiers);
}
