#pragma once

#include "logutil/logconfig.h"

#include <string>

namespace logutil {

class ConfigReader
{
public:
    /// What the INI file's section "Log" says, with the default for whatever is missing, empty or unreadable.
    static LogConfig read(const std::string& path);

    static LogConfig defaults();
};

class ConfigWriter
{
public:
    /// Writes an INI file with every value empty, and its folder. False when the file exists or cannot be written.
    static bool writeTemplate(const std::string& path);
};

} // namespace logutil
