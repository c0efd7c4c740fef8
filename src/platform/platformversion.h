#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

enum class OsFamily
{
    WindowsNT,
    OtherWindows,
    Unix
};

struct VersionInfo
{
    OsFamily family = OsFamily::Unix;
    int majorVersion = 0;
    int minorVersion = 0;
    std::string servicePack{};
    /// What a system other than Windows calls itself, such as "Linux".
    std::string systemName{};
};

/// What only Windows tells about itself.
struct VersionInfoEx
{
    int servicePackMajor = 0;
    int servicePackMinor = 0;
    std::uint32_t suiteMask = 0;
    bool isWorkstation = false;
};

/// The questions that can be put to an operating system. Each gives nothing when the system has no answer.
class VersionSource
{
public:
    virtual ~VersionSource() = default;

    virtual std::optional<VersionInfo> versionInfo() const = 0;
    virtual std::optional<VersionInfoEx> versionInfoEx() const = 0;
    /// The Windows product type.
    virtual std::optional<std::uint32_t> productType(const VersionInfo&, const VersionInfoEx&) const = 0;
    /// The English name of the language of the user's locale.
    virtual std::optional<std::string> userLanguage() const = 0;
};

/// The system that this process runs on.
const VersionSource& runningSystem();

} // namespace platform
