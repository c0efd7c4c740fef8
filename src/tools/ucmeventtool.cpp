#include "ucmeventtool.h"

namespace {

UCMModifierFlags currentModifiers()
{
    const std::uint32_t modifiers = AVSysGetModifiers();
    return {(modifiers & MODIFIER_SHIFT) != 0, (modifiers & MODIFIER_CONTROL) != 0};
}

} // namespace

void UCMEventTool::startWork()
{
    dialog().resetPhase();
}

void UCMEventTool::onClick(AVPageView pageView, int x, int y)
{
    trackMouse(pageView, x, y, currentModifiers());
}

void UCMEventTool::adjustCursor(AVPageView pageView, int x, int y)
{
    dialog().postEvent(EVENT_ADJUST_CURSOR, pageView, x, y, currentModifiers());
}

void UCMEventTool::onKeyDown(int key)
{
    if (key == KEY_DELETE)
        dialog().postEvent(EVENT_DELETE_KEY, AVDocGetPageView(AVAppGetActiveDoc()));
}

void UCMEventTool::trackMouse(AVPageView pageView, int x, int y, UCMModifierFlags modifiers)
{
    runMouseLoop(pageView, x, y, modifiers);
}

bool UCMEventTool::runMouseLoop(AVPageView pageView, int x, int y, UCMModifierFlags modifiers)
{
    dialog().postEvent(EVENT_MOUSE_DOWN, pageView, x, y, modifiers);

    AVDevPoint last{x, y};
    bool dragged = false;
    for (int poll = 1; AVSysMouseIsStillDown(); ++poll) {
        const AVDevPoint position = AVPageViewGetMousePosition(pageView);
        if (position == last)
            continue;
        onDrag({pageView, position, last, modifiers, poll});
        dragged = true;
        last = position;
    }

    dialog().postEvent(EVENT_MOUSE_UP, pageView, last.x, last.y, modifiers);
    return dragged;
}
