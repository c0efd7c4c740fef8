/*
 * Scrolls the page view while the mouse button is down, and shows an open or closed hand to match.
 * The tool is one static record of callbacks, so handTool() returns the same pointer each time.
 */
#include "handtool.h"

#include "application.h"
#include "sdkhost.h"

namespace host {
namespace {

ASAtom getType(AVTool)
{
    return calls::ASAtomFromString("Hand");
}

bool dragPage(AVTool, AVPageView view, int x, int y)
{
    Application& application = Application::current();
    application.frontend().showCursor({Cursor::Shape::ClosedHand});
    // The start point never moves: each pass scrolls by its whole distance from the pointer.
    // Pressed at x 100 with the pointer now at 90, the view goes 10 pixels right.
    while (application.pollPointer())
        application.documentOf(view).view.scrollBy(x - application.pointer().x, y - application.pointer().y);
    application.frontend().showCursor({Cursor::Shape::OpenHand});
    return true;
}

bool adjustCursor(AVTool, AVPageView, int, int)
{
    Application::current().frontend().showCursor({Cursor::Shape::OpenHand});
    return true;
}

} // namespace

AVTool handTool()
{
    static AVToolRec tool{.getType = getType, .click = dragPage, .adjustCursor = adjustCursor};
    return &tool;
}

} // namespace host
