// The viewer's calls about the application, its documents, tools, input and undo lists.

#include "application.h"
#include "handtool.h"
#include "sdkhost.h"

#include <fstream>

namespace host::calls {
namespace {

Application& app()
{
    return Application::current();
}

// Equal cursors share one handle, so a tool that asks for the same cursor on every pointer move
// does not make the list grow.
AVCursor intern(const Cursor& cursor)
{
    for (const auto& known : app().cursors().all())
        if (*known == cursor)
            return known.get();
    return app().cursors().add(std::make_shared<Cursor>(cursor));
}

} // namespace

// Null when no document is open; callers have to test for it, as AVAppSetActiveTool does.
AVDoc AVAppGetActiveDoc()
{
    return app().activeDocument();
}

int AVAppGetNumDocs()
{
    return static_cast<int>(app().documents().size());
}

std::string AVAppGetLanguage()
{
    return app().language();
}

int AVAppGetPreference(AVPreference preference)
{
    // Device pixels are the toolkit's logical ones, so the display's scale never shows in them.
    constexpr int UNSCALED_PERCENT = 100;
    switch (preference) {
    case AVPreference::AutomaticDisplayScale:
        return 1;
    case AVPreference::DisplayScale:
        return UNSCALED_PERCENT;
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer.
    throw HostError("There is no such preference.");
}

void AVAppRegisterNotification(AVNotification notification, AVNotificationProc proc)
{
    // A null procedure is ignored by subscribe, so nothing empty is ever called later.
    app().subscribe(notification, proc);
}

void AVAlertNote(std::string_view text)
{
    app().frontend().alert(std::string(text));
}

PDDoc AVDocGetPDDoc(AVDoc document)
{
    return app().documentOf(document).pdf.handle();
}

AVPageView AVDocGetPageView(AVDoc document)
{
    // The handle is the address of the view inside the document, which is what documentOf
    // compares, so it is valid only as long as the document is open.
    return &app().documentOf(document).view;
}

AVDocViewDef AVDocGetViewDef(AVDoc document)
{
    // Only the zoom is filled in; the remaining fields keep their defaults.
    return {.zoom = AVPageViewGetZoom(AVDocGetPageView(document))};
}

void AVDocSetViewDef(AVDoc document, const AVDocViewDef& viewDef)
{
    AVPageViewZoomTo(AVDocGetPageView(document), viewDef.zoom);
    if (viewDef.bringToFront)
        app().frontend().bringToFront();
}

void AVDocRefuseSave(AVDoc document)
{
    // Has an effect only during WillSaveOrClose: finishToolWork clears the flag just before that
    // notification and reads it right after.
    app().documentOf(document).saveRefused = true;
}

void AVAppRegisterTool(AVTool tool)
{
    app().registerTool(tool);
}

AVTool AVAppGetToolByName(ASAtom type)
{
    // The first tool registered with this type wins. Each tool is asked through AVToolGetType,
    // which gives ASAtomNull for one without a getType procedure.
    const auto found = std::ranges::find(app().tools(), type, AVToolGetType);
    return found == app().tools().end() ? nullptr : *found;
}

AVTool AVAppGetDefaultTool()
{
    return handTool();
}

AVTool AVAppGetActiveTool()
{
    return app().activeTool();
}

void AVAppSetActiveTool(AVTool tool, bool persistent)
{
    // Does nothing when no document is open, because the active tool is kept per document.
    // AVDocSetActiveTool raises for an invalid handle instead.
    if (const AVDoc document = AVAppGetActiveDoc())
        AVDocSetActiveTool(document, tool, persistent);
}

AVTool AVDocGetActiveTool(AVDoc document)
{
    return app().documentOf(document).activeTool;
}

void AVDocSetActiveTool(AVDoc document, AVTool tool, bool persistent)
{
    app().setActiveTool(app().documentOf(document), tool, persistent);
}

ASAtom AVToolGetType(AVTool tool)
{
    return tool && tool->getType ? tool->getType(tool) : ASAtomNull;
}

bool AVSysMouseIsStillDown()
{
    // Each call also moves the stored pointer on, so a mouse loop has to poll here before
    // AVPageViewGetMousePosition gives it a new position.
    return app().pollPointer();
}

std::uint32_t AVSysGetModifiers()
{
    return app().modifiers();
}

AVCursor AVSysGetStandardCursor(int id)
{
    // Every id other than WAIT_CURSOR gives the arrow.
    return intern({id == WAIT_CURSOR ? Cursor::Shape::Wait : Cursor::Shape::Arrow});
}

AVCursor AVSysLoadCursor(std::string_view file, AVDevPoint hotspot)
{
    const std::filesystem::path picture(file);
    // Opening the file is the test whether it can be read. On failure the handle is null, for
    // which AVSysSetCursor shows the default cursor.
    return std::ifstream(picture) ? intern({Cursor::Shape::Picture, picture, hotspot}) : nullptr;
}

void AVSysSetCursor(AVCursor cursor)
{
    app().frontend().showCursor(cursor ? *app().cursors().get(cursor) : Cursor{});
}

AVWindow AVWindowNewFromPlatformThing(NativeWindow window)
{
    return app().windows().add(std::make_shared<AVWindowRec>(window));
}

void AVWindowDestroy(AVWindow window)
{
    app().windows().release(window);
}

void AVAppBeginModal(AVWindow)
{
    // The window is not kept: only the depth is counted. Two nested dialogs take two calls of
    // AVAppEndModal before the application is idle again, and one call too many raises.
    app().beginModal();
}

void AVAppEndModal()
{
    app().endModal();
}

void AVUndoNew(AVDoc document, const AVUndoHandler* handler, void* data)
{
    // The null test has to come first, as the size is read through the pointer.
    if (!handler || handler->size < sizeof(AVUndoHandler))
        throw HostError("The undo handler is not valid.");
    app().documentOf(document).undoList.add(*handler, data);
    // Tells the frontend at once, because the new entry can change what canUndo and canRedo
    // answer.
    app().frontend().stateChanged();
}

void* AVUndoGetData(AVUndo undo)
{
    if (!undo)
        throw HostError("The undo entry is not valid.");
    return undo->data;
}

void AVDocBeginUndoOperation(AVDoc document)
{
    // While the operation is open, finishToolWork takes the tool to be still drafting, puts it
    // down and refuses to save if the operation is not ended by then.
    app().documentOf(document).undoList.beginOperation();
    app().frontend().stateChanged();
}

void AVDocEndUndoOperation(AVDoc document)
{
    app().documentOf(document).undoList.endOperation();
    app().frontend().stateChanged();
}

NativeWindow WinAppGetModalParent(AVDoc)
{
    // The document makes no difference: all of them share the frontend's one window.
    return app().frontend().nativeWindow();
}

} // namespace host::calls
