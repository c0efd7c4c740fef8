#pragma once

#include "ucmtool.h"

/// A tool that talks to its window through events: it posts cursor requests, the Delete key and, from a loop that
/// follows the mouse while the button is down, the press, the drags and the release.
///
/// An override of startWork calls this class's, which resets the window's phase machine.
class UCMEventTool : public UCMTool
{
public:
    using UCMTool::UCMTool;

protected:
    /// A poll of the mouse loop at which the pointer had moved.
    struct MouseDrag
    {
        AVPageView pageView;
        AVDevPoint position;
        AVDevPoint previous;        ///< at the poll before
        UCMModifierFlags modifiers; ///< as they were at the press
        int poll;                   ///< from 1, counting the polls without movement too
    };

    /// Posts EVENT_MOUSE_DRAG, in the way and as often as the tool's window wants it.
    virtual void onDrag(const MouseDrag& drag) = 0;

    /// Answers a click. Unless overridden, it runs the mouse loop.
    virtual void trackMouse(AVPageView pageView, int x, int y, UCMModifierFlags modifiers);
    /// Posts the press, calls onDrag until the button is released, and posts the release. True if the pointer moved.
    bool runMouseLoop(AVPageView pageView, int x, int y, UCMModifierFlags modifiers);

    void startWork() override;

private:
    void onClick(AVPageView pageView, int x, int y) final;
    void adjustCursor(AVPageView pageView, int x, int y) final;
    void onKeyDown(int key) final;
};
