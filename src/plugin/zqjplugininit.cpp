// The way in: the handshake, start-up and unloading.

#include "comenvironment.h"
#include "comlocale.h"
#include "comlogger.h"
#include "guard.h"
#include "platformpaths.h"
#include "pluginapp.h"
#include "toolregistry.h"
#include "zqjplugin.h"

#include <wx/init.h>

namespace {

constexpr char EXTENSION_NAME[] = "ADBE:wxPlugin";
constexpr char LOG_CONFIG_FILE[] = "ZQJ/ZQJLog.ini";

// What the log says of the host. Neither is asked of it.
constexpr char LOGGED_HOST_VERSION[] = "11.0.7";
constexpr char LOGGED_HOST_LOCALE[] = "ja_JP";

void startLogging()
{
    const std::string folder = platform::applicationDataFolder();
    // Without a data folder the logger gets an empty name, not a relative path that would depend
    // on the working directory.
    COMLogger::initialize(folder.empty() ? "" : platform::joinPath(folder, LOG_CONFIG_FILE));
    COMLogger::reloadConfig();
    COMLogger::setHostInfo(LOGGED_HOST_VERSION, LOGGED_HOST_LOCALE);
    COMLogger::writeSystemInfo();
}

void startToolkit()
{
    logutil::require(wxInitialize(), ERROR_UNEXPECTED, "wxInitialize()");
    wxTheApp->SetTopWindow(new AcrobatFrame);
}

bool PlugInExportHFTs()
{
    return true;
}

bool PlugInImportReplaceAndRegister()
{
    return true;
}

// Logging comes first because startToolkit() already reports its failure through logutil.
bool PlugInInit()
{
    startLogging();
    startToolkit();
    // The settings know where the catalogues are, and the labels of the buttons are translated.
    environment().initialize();
    COMLocale::getInstance();
    createToolButtons();
    setUpMenus();
    registerNotifications();
    // onDocumentDeactivated() can hand this tool to a document, so it gets a value before any
    // activation has recorded another.
    gPreviousTool = AVAppGetDefaultTool();
    return true;
}

bool PlugInUnload()
{
    // Without an application object the toolkit is not running, and there is no frame to delete.
    if (!wxTheApp)
        return true;
    // No window may outlive the toolkit.
    closeToolWindows();
    // The frame from startToolkit() is destroyed while the toolkit still runs.
    delete wxTheApp->GetTopWindow();
    wxUninitialize();
    return true;
}

bool PIHandshake(std::uint32_t handshakeVersion, PIHandshakeData& data)
{
    if (handshakeVersion != HANDSHAKE_VERSION)
        return false;
    data.extensionName = ASAtomFromString(EXTENSION_NAME);
    data.exportHFTs = PlugInExportHFTs;
    data.importReplaceAndRegister = PlugInImportReplaceAndRegister;
    data.init = ASCallbackCreate<PlugInInit>();
    data.unload = ASCallbackCreate<PlugInUnload>();
    return true;
}

} // namespace

// The host tables are imported first, because PIHandshake() already calls the host through
// ASAtomFromString(); if the import fails, && skips the handshake and `data` stays untouched.
extern "C" [[gnu::visibility("default")]] bool PlugInMain(std::uint32_t handshakeVersion, GetTableProc getTable,
                                                          PIHandshakeData* data)
{
    return importHostTables(getTable) && guarded([&] { return PIHandshake(handshakeVersion, *data); });
}
