/*
 * Turns the version records of a platform::VersionSource into short texts for the log's system
 * line. A record is fetched when a getter first needs it and then kept, so the getters can be
 * called in any order. The table of known Windows versions supplies the name and also decides how
 * the edition is found: from the suite bits on Windows XP, from the product type for the other
 * rows. A system without a row is named by family and version number and has no edition.
 */
#include "sysinfo/osobservation.h"

#include <cstdio>

namespace sysinfo {
namespace {

// The values are the major and minor version run together: 5.1 becomes 51.
enum class SystemCode
{
    WindowsXP = 51,
    WindowsVista = 60,
    Windows7 = 61
};

struct KnownSystem
{
    int majorVersion;
    int minorVersion;
    SystemCode code;
    const char* name;
};

// A new row does more than name a system: getEdition() then asks for its product type too, as only
// Windows XP is decided by suite.
constexpr KnownSystem KNOWN_SYSTEMS[] = {
    {5, 1, SystemCode::WindowsXP, "Windows XP"},
    {6, 0, SystemCode::WindowsVista, "Windows Vista"},
    {6, 1, SystemCode::Windows7, "Windows 7"},
};

/// Each edition is sold as two products, with and without the media player.
struct Edition
{
    std::uint32_t productType;
    std::uint32_t productTypeN;
    const char* name;
};

constexpr Edition EDITIONS[] = {
    {1, 28, "Ultimate Edition"},   {2, 5, "Home Basic Edition"}, {3, 26, "Home Premium Edition"},
    {4, 27, "Enterprise Edition"}, {6, 16, "Business Edition"},  {48, 49, "Professional Edition"},
};

constexpr std::uint32_t SUITE_EMBEDDED = 0x40;
constexpr std::uint32_t SUITE_PERSONAL = 0x200;

// The longest text of each part of the system's description. A system line in the log stays within bounds whatever
// the system says of itself.
constexpr std::size_t MAX_NAME_LENGTH = 31;
constexpr std::size_t MAX_EDITION_LENGTH = 63;
constexpr std::size_t MAX_SERVICE_PACK_LENGTH = 127;
constexpr std::size_t MAX_LANGUAGE_LENGTH = 127;

std::string cut(std::string text, std::size_t maxLength)
{
    if (text.size() > maxLength)
        text.resize(maxLength);
    return text;
}

const KnownSystem* findKnownSystem(const platform::VersionInfo& info)
{
    // The family comes first because version numbers repeat between systems: a Unix that reports
    // 6.1 must not become "Windows 7".
    if (info.family != platform::OsFamily::WindowsNT)
        return nullptr;
    for (const KnownSystem& system : KNOWN_SYSTEMS) {
        if (system.majorVersion == info.majorVersion && system.minorVersion == info.minorVersion)
            return &system;
    }
    return nullptr;
}

std::string hexadecimal(std::uint32_t value)
{
    // The size of the literal includes its terminator, so the largest value, "0x" and eight
    // digits, just fits.
    char text[sizeof "0xFFFFFFFF"];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

std::string editionOfSuite(const platform::VersionInfoEx& info)
{
    if (!info.isWorkstation)
        return hexadecimal(info.suiteMask);
    // The personal bit wins over the embedded one: a mask of 0x240 has both and gives "Home
    // Edition". With neither bit set the result is "Professional".
    if (info.suiteMask & SUITE_PERSONAL)
        return "Home Edition";
    return info.suiteMask & SUITE_EMBEDDED ? "Embedded" : "Professional";
}

std::string editionOfProduct(std::uint32_t productType)
{
    for (const Edition& edition : EDITIONS) {
        if (productType == edition.productType || productType == edition.productTypeN)
            return edition.name;
    }
    // An unlisted product stays recognisable by its number: 7 gives "0x7".
    return hexadecimal(productType);
}

} // namespace

std::optional<std::string> OsObservation::getOsName()
{
    if (!loadVersionInfo())
        return std::nullopt;
    const platform::VersionInfo& info = *m_versionInfo;
    if (const KnownSystem* system = findKnownSystem(info))
        return system->name;
    // Version 10.0 of the NT family becomes "Windows 10.0", for instance, and a Unix puts its own
    // system name before the numbers.
    const std::string name = info.family == platform::OsFamily::Unix ? info.systemName : "Windows";
    return cut(name + ' ' + std::to_string(info.majorVersion) + '.' + std::to_string(info.minorVersion),
               MAX_NAME_LENGTH);
}

std::optional<std::string> OsObservation::getEdition()
{
    const KnownSystem* system = loadVersionInfo() ? findKnownSystem(*m_versionInfo) : nullptr;
    // The extended record is requested only for a system in the table. Past this line both records
    // are present, so they can be dereferenced below.
    if (!system || !loadVersionInfoEx())
        return std::nullopt;
    if (system->code == SystemCode::WindowsXP)
        return cut(editionOfSuite(*m_versionInfoEx), MAX_EDITION_LENGTH);
    if (const auto productType = m_source.productType(*m_versionInfo, *m_versionInfoEx))
        return cut(editionOfProduct(*productType), MAX_EDITION_LENGTH);
    return std::nullopt;
}

std::optional<std::string> OsObservation::getServicePack()
{
    if (!loadVersionInfo())
        return std::nullopt;
    return cut(m_versionInfo->servicePack, MAX_SERVICE_PACK_LENGTH);
}

std::optional<std::string> OsObservation::getUiLanguage() const
{
    // A name cut short would name another language, or none.
    std::optional<std::string> language = m_source.userLanguage();
    return language && language->size() <= MAX_LANGUAGE_LENGTH ? language : std::nullopt;
}

bool OsObservation::loadVersionInfo()
{
    // Only a successful reading is kept. After a failure the member stays empty, and the next
    // getter asks the source again.
    if (!m_versionInfo)
        m_versionInfo = m_source.versionInfo();
    return m_versionInfo.has_value();
}

bool OsObservation::loadVersionInfoEx()
{
    if (!m_versionInfoEx)
        m_versionInfoEx = m_source.versionInfoEx();
    return m_versionInfoEx.has_value();
}

} // namespace sysinfo
