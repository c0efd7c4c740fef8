#pragma once

#include "platformversion.h"

#include <optional>
#include <string>

namespace sysinfo {

/// Puts the system's version records into words. Each getter gives nothing when the system does not tell, and a text
/// that is longer than its part of the log line may be is cut.
class OsObservation
{
public:
    /// `source` must outlive the observation.
    explicit OsObservation(const platform::VersionSource& source = platform::runningSystem()) : m_source(source) {}

    std::optional<std::string> getOsName();
    /// Known for Windows XP, Vista and 7 only.
    std::optional<std::string> getEdition();
    std::optional<std::string> getServicePack();
    /// Nothing for a name too long to be told whole.
    std::optional<std::string> getUiLanguage() const;

private:
    bool loadVersionInfo();
    bool loadVersionInfoEx();

    const platform::VersionSource& m_source;
    std::optional<platform::VersionInfo> m_versionInfo;
    std::optional<platform::VersionInfoEx> m_versionInfoEx;
};

} // namespace sysinfo
