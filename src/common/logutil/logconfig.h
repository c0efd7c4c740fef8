#pragma once

#include "logutil/logutil.h"

#include <cstdint>
#include <string>

namespace logutil {

/// What the log writer obeys. As constructed, it lets no record through.
struct LogConfig
{
    /// The highest level that is written.
    int logLevel = LEVEL_NONE;
    /// A log file longer than this is rotated before the next line.
    std::uint32_t limitSizeBytes = 0;
    std::string logFile;
    std::string backupFile;

    // These belong to the INI format; nothing depends on them.
    int dumpLevel = 0;
    int limitDumpCount = 0;
    std::string dumpDir;
    bool dispDump = false;
};

} // namespace logutil
