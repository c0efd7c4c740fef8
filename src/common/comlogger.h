#pragma once

#include "logutil/logutil.h"

#include <string>

/// The plug-in's way to start the log. Call the operations in the order in which they stand here.
class COMLogger
{
public:
    /// Names the INI file, and writes a template there when there is none.
    static void initialize(const std::string& configPath)
    {
        logutil::setConfigPath(configPath);
        logutil::createConfigTemplate();
    }

    static void reloadConfig() { logutil::reloadConfig(); }

    static void setHostInfo(const std::string& version, const std::string& locale)
    {
        logutil::setHostInfo(version, locale);
    }

    static bool writeSystemInfo() { return logutil::writeSystemInfo(); }
};
