// A tool follows the user from one document to the next, but its work and its window never do.

#include "zqjplugin.h"

#include "guard.h"
#include "toolregistry.h"
#include "ucmtool.h"

namespace {

/// The tool that was active in the document that the user left last; null once a document has closed.
AVTool gRememberedTool = nullptr;
bool gNoDocument = false;
bool gDeactivated = false;

/// The plug-in's tool that the user brings along, unless the document forbids what it does.
UCMTool* toolCarriedTo(AVDoc document)
{
    return documentPermits(document, PERMISSION_EDIT_CONTENT) ? findPluginTool(gRememberedTool) : nullptr;
}

/// Over the current document, which a window that is still open does not belong to.
void reopenToolWindow(UCMTool& tool)
{
    closeToolWindows();
    tool.showDialog();
}

void onDocumentOpened(AVDoc document, std::uint32_t)
{
    environment().setActiveDoc(document);
    environment().addDocInfo({document, WinAppGetModalParent(document)});
    if (UCMTool* tool = toolCarriedTo(document))
        reopenToolWindow(*tool);
}

void onDocumentActivated(AVDoc document, std::uint32_t)
{
    environment().setActiveDoc(document);
    gDeactivated = false;
    gNoDocument = false;

    if (const UCMTool* tool = toolCarriedTo(document)) {
        const AVTool active = AVDocGetActiveTool(document);
        if (AVToolGetType(active) != tool->getType())
            gPreviousTool = active;
        AVDocSetActiveTool(document, gRememberedTool, true);
    }
}

void onDocumentDeactivated(AVDoc document, std::uint32_t)
{
    if (gNoDocument || std::exchange(gDeactivated, true))
        return;
    gRememberedTool = AVDocGetActiveTool(document);
    if (findPluginTool(gRememberedTool))
        AVDocSetActiveTool(document, gPreviousTool, true);
    closeToolWindows();
}

void onDocumentClosed(AVDoc document, std::uint32_t)
{
    gRememberedTool = nullptr;
    environment().removeDocInfo(document);
    if (AVAppGetNumDocs() == 0) {
        gNoDocument = true;
        closeToolWindows();
    }
}

/// Of the tools, only that one has marks whose size follows the zoom.
void refreshReshapeTool()
{
    for (const auto& tool : pluginTools())
        tool->refresh();
}

void onPageViewChanged(AVDoc, std::uint32_t flags)
{
    if (flags & PAGE_VIEW_ZOOM_CHANGED)
        refreshReshapeTool();
}

bool refreshToolWindows()
{
    for (const auto& tool : pluginTools())
        tool->resetDialog();
    return true;
}

void onRefreshNotification(AVDoc document, std::uint32_t)
{
    if (!gRefreshEnabled)
        return;
    const RefreshPause pause;
    // A tool that failed may have left marks behind, and those must never reach a file.
    if (!guarded(refreshToolWindows))
        AVDocRefuseSave(document);
}

} // namespace

void closeToolWindows()
{
    for (const auto& tool : pluginTools())
        tool->destroyDialog();
}

void registerNotifications()
{
    AVAppRegisterNotification(AVNotification::DocumentOpened, ASCallbackCreate<onDocumentOpened>());
    AVAppRegisterNotification(AVNotification::DocumentClosed, ASCallbackCreate<onDocumentClosed>());
    AVAppRegisterNotification(AVNotification::DocumentActivated, ASCallbackCreate<onDocumentActivated>());
    AVAppRegisterNotification(AVNotification::DocumentDeactivated, ASCallbackCreate<onDocumentDeactivated>());
    AVAppRegisterNotification(AVNotification::PageViewChanged, ASCallbackCreate<onPageViewChanged>());
    AVAppRegisterNotification(AVNotification::WillSaveOrClose, ASCallbackCreate<onRefreshNotification>());
}
