/*
 * Composes the log's host and system lines: setHostInfo() stores the first, while getOsInfo()
 * observes the system anew on each call.
 */
#include "sysinfo/sysinfo.h"

#include "sysinfo/osobservation.h"

namespace sysinfo {

void AcroPluginSysInfo::setHostInfo(const logutil::HostInfo& host)
{
    m_hostInfo = "Adobe Acrobat " + host.version + ' ' + host.locale;
}

std::string AcroPluginSysInfo::getOsInfo() const
{
    OsObservation system;
    return system.getOsName().value_or("") + ' ' + system.getEdition().value_or("") + ' ' +
           system.getServicePack().value_or("") + ' ' + system.getUiLanguage().value_or("");
}

} // namespace sysinfo
