// A plug-in that reports what the host does with it through alerts.

#include "sdk.h"

namespace {

enum class Behaviour
{
    Sound,
    RefusesHandshake,
    FailsInit,
    ThrowsInInit,
};

// The build defines BEHAVIOUR as one of the enumerators, so each build of the module behaves in
// one way.
constexpr Behaviour behaviour = Behaviour::BEHAVIOUR;

bool report(const char* text)
{
    AVAlertNote(text);
    return true;
}

void addMenuItem()
{
    const AVMenu menu = AVMenubarAcquireMenuByName(AVAppGetMenubar(), "AboutExtensions");
    const AVMenuItem item = AVMenuItemNew("Item", "Test:Item", nullptr);
    AVMenuAddMenuItem(menu, item, APPEND_TO_MENU);
    AVMenuItemSetExecuteProc(
        item, [](std::intptr_t) { report("item"); }, 0);
    AVMenuItemRelease(item);
    AVMenuRelease(menu);
}

bool init()
{
    // Everything is registered before the outcome is decided, so a failing start leaves entries
    // behind with the host.
    addMenuItem();
    AVToolBarNew("Test", "Test");
    AVAppRegisterNotification(AVNotification::DocumentOpened, [](AVDoc, std::uint32_t) { report("opened"); });
    if (behaviour == Behaviour::ThrowsInInit)
        throw -1;
    // FailsInit stops at the comparison and returns false without an alert.
    return behaviour == Behaviour::Sound && report("init");
}

} // namespace

extern "C" [[gnu::visibility("default")]] bool PlugInMain(std::uint32_t version, GetTableProc getTable,
                                                          PIHandshakeData* data)
{
    // The import is tried last, only for a matching version, and has to precede any call into the
    // host.
    if (behaviour == Behaviour::RefusesHandshake || version != HANDSHAKE_VERSION || !importHostTables(getTable))
        return false;
    if (behaviour == Behaviour::Sound) {
        data->exportHFTs = [] { return report("export"); };
        data->importReplaceAndRegister = [] { return report("import"); };
    }
    data->init = init;
    // Set for every behaviour that passes the handshake, unlike the two procedures above.
    data->unload = [] { return report("unload"); };
    return true;
}
