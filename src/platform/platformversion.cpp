/*
 * Answers the version questions for Linux from uname() and the C library's locale data, through
 * one object that is created on first use. The Windows-only questions get no answer.
 */
#include "platformversion.h"

#include <clocale>
#include <cstdio>
#include <memory>

#include <langinfo.h>
#include <sys/utsname.h>

namespace platform {
namespace {

class LinuxSystem : public VersionSource
{
public:
    std::optional<VersionInfo> versionInfo() const override
    {
        utsname names{};
        VersionInfo info;
        // A major number alone is enough: "6.8.0" gives 6 and 8, while "6" leaves the minor
        // version at 0.
        if (uname(&names) != 0 || std::sscanf(names.release, "%d.%d", &info.majorVersion, &info.minorVersion) < 1)
            return std::nullopt;
        info.systemName = names.sysname;
        return info;
    }

    std::optional<VersionInfoEx> versionInfoEx() const override { return std::nullopt; }

    std::optional<std::uint32_t> productType(const VersionInfo&, const VersionInfoEx&) const override
    {
        return std::nullopt;
    }

    std::optional<std::string> userLanguage() const override
    {
        const std::unique_ptr<std::remove_pointer_t<locale_t>, decltype(&freelocale)> locale(
            newlocale(LC_IDENTIFICATION_MASK, "", nullptr), freelocale);
        if (!locale)
            return std::nullopt;
        // The text belongs to the locale object, so it is copied into the result before that
        // object is freed.
        return nl_langinfo_l(_NL_IDENTIFICATION_LANGUAGE, locale.get());
    }
};

} // namespace

const VersionSource& runningSystem()
{
    static const LinuxSystem system;
    return system;
}

} // namespace platform
