/*
 * Connects a tool to the host and runs its window. The toolbar button registers the tool and
 * activates it; from then on the host calls the procedures in m_record, which find their UCMTool
 * through its owner field. Activation shows the window and starts the work, deactivation hides it
 * and finishes the work. m_active lies between the two and keeps clicks, keys and cursor changes
 * from a tool that is not at work.
 */
#include "ucmtool.h"

#include "guard.h"
#include "logutil/logutil.h"
#include "pagecontent.h"
#include "toolregistry.h"

namespace {

/// Tools of the host that make no sense to return to.
constexpr std::string_view EXCLUDED_TOOLS[] = {"TouchUpClipTool"};

// The value is the address that setupToolButton() passed along, so the tool has to outlive its
// button.
UCMTool& toolOf(std::intptr_t clientValue)
{
    return *reinterpret_cast<UCMTool*>(clientValue);
}

bool isActiveTool(ASAtom type)
{
    return AVToolGetType(AVAppGetActiveTool()) == type;
}

} // namespace

UCMTool::UCMTool(std::string_view name, Input input) : m_type(ASAtomFromString(name)), m_input(input) {}

void UCMTool::setupToolButton(AVToolButton button)
{
    const auto execute = [](std::intptr_t tool) {
        guarded([&] {
            // Registration comes first, because activateByName() looks the tool up by its name.
            toolOf(tool).registerTool();
            activateByName(toolOf(tool).m_type);
        });
    };
    const auto isMarked = [](std::intptr_t tool) { return guarded([&] { return isActiveTool(toolOf(tool).m_type); }); };

    const auto self = reinterpret_cast<std::intptr_t>(this);
    AVToolButtonSetExecuteProc(button, execute, self);
    AVToolButtonSetComputeEnabledProc(button, ASCallbackCreate<activeDocumentPermits>(), PERMISSION_EDIT_CONTENT);
    AVToolButtonSetComputeMarkedProc(button, isMarked, self);
}

UCMTool& UCMTool::ownerOf(AVTool tool)
{
    // Valid only for records registered by registerTool(), which are of type Record; a tool of the
    // host has no owner field.
    return *static_cast<Record*>(tool)->owner;
}

void UCMTool::registerTool()
{
    m_record.owner = this;
    m_record.getType = [](AVTool tool) { return ownerOf(tool).m_type; };
    m_record.activate = [](AVTool tool, bool) {
        guarded([&] {
            onActivate();
            ownerOf(tool).showDialog();
        });
    };
    m_record.deactivate = [](AVTool tool) { guarded([&] { ownerOf(tool).hideDialog(); }); };
    if (m_input != Input::None)
        takePointer();
    if (m_input == Input::PointerAndKeys)
        takeKeys();
    AVAppRegisterTool(&m_record);
}

void UCMTool::takePointer()
{
    m_record.click = [](AVTool tool, AVPageView pageView, int x, int y) {
        // Remains false if the lookup throws, so the click then counts as taken.
        bool onAnnotation = false;
        guarded([&] {
            onAnnotation = AVPageViewIsAnnotAtPoint(pageView, x, y);
            if (!onAnnotation && ownerOf(tool).m_active)
                ownerOf(tool).onClick(pageView, x, y);
        });
        return !onAnnotation;
    };
    m_record.adjustCursor = [](AVTool tool, AVPageView pageView, int x, int y) {
        // A page that cannot be read would otherwise bring up a message at every move of the pointer.
        if (ownerOf(tool).m_active)
            quietly([&] { ownerOf(tool).adjustCursor(pageView, x, y); });
        return true;
    };
}

void UCMTool::takeKeys()
{
    m_record.keyDown = [](AVTool tool, int key, std::uint32_t) {
        if (ownerOf(tool).m_active)
            guarded([&] { ownerOf(tool).onKeyDown(key); });
        return true;
    };
}

void UCMTool::activateByName(ASAtom type)
{
    if (isActiveTool(type))
        return;
    const AVTool active = AVAppGetActiveTool();
    // Going from a host tool to one of ours and then to another of ours keeps the host tool as the
    // one to return to.
    if (!findPluginTool(active) && !isExcludedTool(active))
        gPreviousTool = active;
    AVAppSetActiveTool(AVAppGetToolByName(type), true);
}

bool UCMTool::isExcludedTool(AVTool tool)
{
    return std::ranges::count(EXCLUDED_TOOLS, ASAtomGetString(AVToolGetType(tool))) > 0;
}

void UCMTool::onActivate()
{
    Page(AVDocGetPageView(currentDocument())).commit();
}

void UCMTool::showDialog()
{
    if (!m_dialog) {
        m_wrapper = std::make_unique<platform::ForeignFrame>(environment().findDocInfo(currentDocument()).modalParent);
        m_dialog = logutil::reportingOutOfMemory([this] { return createDialog(m_wrapper.get()); });
        m_dialog->CentreOnParent(wxBOTH);
    }
    // The flag is set only once startWork() has succeeded. If that throws, the window stays hidden
    // and the next call tries again.
    if (!m_active) {
        startWork();
        m_active = true;
    }
    m_dialog->Show();
}

void UCMTool::hideDialog()
{
    // Cleared before finishWork(), so a repeated or nested call does nothing and each start is
    // finished once.
    if (!std::exchange(m_active, false))
        return;
    m_dialog->Hide();
    finishWork();
}

void UCMTool::destroyDialog()
{
    // Guarded on its own, so that a failure in finishing the work does not keep the window alive.
    // The pointer is cleared before the wrapper, which owns the window, goes.
    guarded([this] { hideDialog(); });
    m_dialog = nullptr;
    m_wrapper.reset();
}

void UCMTool::resetDialog()
{
    if (m_active)
        resetWork();
}

void UCMTool::refresh()
{
    if (m_active)
        onZoomChanged();
}
