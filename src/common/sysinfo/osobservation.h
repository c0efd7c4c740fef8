#pragma once

#include "platformversion.h"

#include <optional>
#include <string>

namespace sysinfo {

/// Puts the system's version records into words. Each getter gives nothing when the system does not tell.
class OsObservation
{
public:
    /// `source` must outlive the observation.
    explicit OsObservation(const platform::VersionSource& source = platform::runningSystem()) : m_source(source) {}

    std::optional<std::string> getOsName();
    /// Known for Windows XP, Vista and 7 only.
    std::optional<std::string> getEdition();
    std::optional<std::string> getServicePack();
    std::optional<std::string> getUiLanguage() const { return m_source.userLanguage(); }

private:
    bool loadVersionInfo();
    bool loadVersionInfoEx();

    const platform::VersionSource& m_source;
    std::optional<platform::VersionInfo> m_versionInfo;
    std::optional<platform::VersionInfoEx> m_versionInfoEx;
};

} // namespace sysinfo
