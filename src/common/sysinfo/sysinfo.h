#pragma once

#include "sysinfo/hostinfo.h"

#include <string>

namespace sysinfo {

/// What the log says about where it was written, one line of text each.
class SysInfo
{
public:
    virtual ~SysInfo() = default;

    virtual std::string getHostInfo() const = 0;
    virtual std::string getOsInfo() const = 0;
};

class AcroPluginSysInfo : public SysInfo
{
public:
    void setHostInfo(const logutil::HostInfo& host);

    std::string getHostInfo() const override { return m_hostInfo; }

    /// Name, edition, service pack and user language, joined by spaces that stay where a part is unknown.
    std::string getOsInfo() const override;

private:
    std::string m_hostInfo;
};

} // namespace sysinfo
