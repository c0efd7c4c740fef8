/*
 * Runs OsObservation against a fake VersionSource whose answers the tests fill in, so the names it
 * derives can be checked for systems other than the one running the tests. RecordedSystem hands
 * back its public fields unchanged, and an empty field stands for a system that gives no answer.
 * One test goes through a table of versions and expected texts, the other through texts at and
 * beyond the longest accepted length.
 */
#include "sysinfo/osobservation.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class RecordedSystem : public VersionSource
{
public:
    std::optional<VersionInfo> versionInfo() const override { return info; }
    std::optional<VersionInfoEx> versionInfoEx() const override { return infoEx; }
    std::optional<std::uint32_t> productType(const VersionInfo&, const VersionInfoEx&) const override
    {
        return product;
    }
    std::optional<std::string> userLanguage() const override { return language; }

    std::optional<VersionInfo> info;
    std::optional<VersionInfoEx> infoEx;
    std::optional<std::uint32_t> product;
    std::optional<std::string> language;
};

VersionInfo windows(int majorVersion, int minorVersion)
{
    return {OsFamily::WindowsNT, majorVersion, minorVersion};
}

VersionInfoEx workstation(std::uint32_t suiteMask = 0)
{
    return {.suiteMask = suiteMask, .isWorkstation = true};
}

} // namespace

TEST(OsObservation, NamesTheSystemAndItsEdition)
{
    // The Windows XP rows rest on the suite mask, the later Windows rows on the product number.
    // 0x240 holds both 0x200 and 0x40 and must give Home Edition, while 0x40 alone gives Embedded,
    // so 0x200 has to take precedence. A value without a name appears in hexadecimal.
    const struct
    {
        std::optional<VersionInfo> info;
        std::optional<VersionInfoEx> infoEx;
        std::optional<std::uint32_t> product;
        const char* name;
        const char* edition;
    } cases[] = {
        {windows(5, 1), workstation(0x240), {}, "Windows XP", "Home Edition"},
        {windows(5, 1), workstation(0x40), {}, "Windows XP", "Embedded"},
        {windows(5, 1), workstation(), {}, "Windows XP", "Professional"},
        {windows(5, 1), VersionInfoEx{.suiteMask = 0x2AB}, {}, "Windows XP", "0x2AB"},
        {windows(6, 0), workstation(), 16, "Windows Vista", "Business Edition"},
        {windows(6, 1), workstation(), 1, "Windows 7", "Ultimate Edition"},
        {windows(6, 1), workstation(), 0xAB, "Windows 7", "0xAB"},
        {windows(6, 1), workstation(), {}, "Windows 7", "?"},
        {windows(6, 1), {}, 1, "Windows 7", "?"},
        {windows(6, 2), workstation(), 1, "Windows 6.2", "?"},
        {VersionInfo{OsFamily::OtherWindows, 5, 1}, workstation(), 1, "Windows 5.1", "?"},
        {VersionInfo{OsFamily::Unix, 6, 1, "", "Linux"}, {}, {}, "Linux 6.1", "?"},
        {{}, workstation(), 1, "?", "?"},
    };
    for (const auto& [info, infoEx, product, name, edition] : cases) {
        RecordedSystem system;
        system.info = info;
        system.infoEx = infoEx;
        system.product = product;
        sysinfo::OsObservation observation(system);
        // An empty optional becomes the question mark used in the table.
        EXPECT_EQ(observation.getEdition().value_or("?"), edition) << name;
        EXPECT_EQ(observation.getOsName().value_or("?"), name);
    }
}

TEST(OsObservation, KeepsEachPartWithinItsLength)
{
    RecordedSystem system;
    // Both texts are longer than allowed: 200 characters come back as 127, and 40 as 31.
    system.info = VersionInfo{OsFamily::Unix, 6, 1, std::string(200, 'p'), std::string(40, 'n')};
    system.language = std::string(127, 'l');
    sysinfo::OsObservation observation(system);
    EXPECT_EQ(observation.getOsName(), std::string(31, 'n'));
    EXPECT_EQ(observation.getServicePack(), std::string(127, 'p'));
    EXPECT_EQ(observation.getUiLanguage(), system.language);

    // A language cut short would be another language.
    system.language->push_back('l');
    // The observation was made before the change, so the getter has to ask the source again; 128
    // characters give nothing at all.
    EXPECT_EQ(observation.getUiLanguage(), std::nullopt);
}
