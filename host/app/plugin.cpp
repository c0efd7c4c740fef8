/*
 * Loads a plug-in module, starts it through the callbacks of its handshake, and calls its unload
 * callback on destruction. A failure at any step of loading withdraws what was registered and is
 * raised again as a HostError with a text for the user.
 */
#include "plugin.h"

#include "sdkhost.h"

#include <dlfcn.h>
#include <iostream>

namespace host {
namespace {

// The module is never closed again: the toolkit keeps types and callbacks that point into it.
PlugInMainProc entryOf(const std::filesystem::path& module)
{
    if (!std::filesystem::exists(module))
        throw HostError("The file is missing.");
    // An absolute path keeps dlopen from searching the library directories, and RTLD_NOW makes
    // unresolved functions fail here, not at their first call.
    void* library = dlopen(std::filesystem::absolute(module).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw HostError(dlerror());
    void* entry = dlsym(library, PLUGIN_ENTRY_NAME);
    if (!entry)
        throw HostError("The file is not a plug-in.");
    return reinterpret_cast<PlugInMainProc>(entry);
}

} // namespace

PlugIn::PlugIn(Application& application, const std::filesystem::path& module)
{
    try {
        start(entryOf(module));
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the clean-up has to happen
        // here.
        application.forgetExtensions();
        throw HostError("The plug-in could not be loaded, so its tools are not available.\n" + module.string() + "\n" +
                        currentErrorText());
    }
}

PlugIn::~PlugIn()
{
    try {
        if (m_handshake.unload)
            m_handshake.unload();
    } catch (...) {
        std::cerr << "The plug-in failed while it was unloaded: " << currentErrorText() << '\n';
    }
}

std::filesystem::path PlugIn::bundledModule()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "plug_ins" / "ZQJ.api";
}

void PlugIn::start(PlugInMainProc entry)
{
    if (!entry(HANDSHAKE_VERSION, calls::getTable, &m_handshake))
        throw HostError("It refused the handshake: it was made for another version of this program.");
    // The order is fixed, a callback that is not set is skipped, and the first to return false
    // stops the rest.
    for (const auto step : {m_handshake.exportHFTs, m_handshake.importReplaceAndRegister, m_handshake.init})
        if (step && !step())
            throw HostError("It failed to start.");
}

} // namespace host
