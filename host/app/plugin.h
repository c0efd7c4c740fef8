#pragma once

#include "application.h"
#include "sdktables.h"

namespace host {

/// A plug-in that has been loaded and started. Destroy it after the last document has been closed.
class PlugIn
{
public:
    /// Raises HostError with a text for the user, and then leaves nothing of the plug-in in the application.
    PlugIn(Application& application, const std::filesystem::path& module);
    PlugIn(const PlugIn&) = delete;
    ~PlugIn();

    /// The module that comes with the program: plug_ins/ZQJ.api beside the running executable.
    static std::filesystem::path bundledModule();

private:
    void start(PlugInMainProc entry);

    PIHandshakeData m_handshake;
};

} // namespace host
