#pragma once

#include <string>

namespace logutil {

/// How the log describes the host.
struct HostInfo
{
    std::string version;
    std::string locale;
};

} // namespace logutil
