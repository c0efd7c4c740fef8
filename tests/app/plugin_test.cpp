#include "language.h"
#include "pdffixture.h"
#include "plugin.h"
#include "testhost.h"

#include <gmock/gmock.h>

using namespace test;
using namespace testing;

namespace {

const Path MODULES = MODULE_FOLDER;

const auto& extensionItems(TestHost& host)
{
    return host.application().controls().findMenu("AboutExtensions")->items;
}

} // namespace

TEST(PlugIn, IsStartedUsedAndUnloaded)
{
    TestHost host;
    {
        const host::PlugIn plugIn(host.application(), MODULES / "Sound.api");
        host.open(makeOnePagePdf(""));
        host.application().execute(*extensionItems(host).at(0));
        host.close();
    }
    EXPECT_THAT(host.alerts(), ElementsAre("export", "import", "init", "opened", "item", "unload"));
}

TEST(PlugIn, ThatDoesNotStartIsExplainedAndLeavesAPlainViewer)
{
    const struct
    {
        Path module;
        const char* reason;
    } cases[] = {
        {MODULES / "Absent.api", "missing"},
        {makeOnePagePdf(""), "ELF"},
        {MODULES / "RefusesHandshake.api", "handshake"},
        {MODULES / "FailsInit.api", "failed to start"},
        {MODULES / "ThrowsInInit.api", "unexpected"},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.module);
        TestHost host;
        EXPECT_THAT([&] { host::PlugIn(host.application(), failure.module); },
                    ThrowsMessage<HostError>(AllOf(HasSubstr(failure.module), HasSubstr(failure.reason))));

        host.open(makeOnePagePdf(""));
        EXPECT_THAT(host.alerts(), IsEmpty());
        EXPECT_THAT(extensionItems(host), IsEmpty());
        EXPECT_EQ(AVAppGetToolBarByName("Test"), nullptr);
    }
}

TEST(Language, FollowsTheEnvironment)
{
    constexpr std::array VARIABLES = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    const std::pair<std::array<const char*, 4>, const char*> cases[] = {
        {{"ja", "C.UTF-8", "", "de_DE"}, "JPN"},
        {{"sv:nl_BE:de", "", "", ""}, "NLD"},
        {{"", "fr_CA.UTF-8", "de", "it"}, "NAF"},
        {{"", "", "es_MX", "it"}, "ESP"},
        {{"", "", "", "de_DE@euro"}, "DEU"},
        {{"", "", "", "zh_CN.GB18030"}, "CHS"},
        {{"", "", "", "zh_TW"}, "CHT"},
        {{"", "ko_KR", "", "de_DE"}, "ENU"},
        {{"", "", "", "fry"}, "ENU"},
        {{"", "C.UTF-8", "", ""}, "ENU"},
    };
    for (const auto& [values, expected] : cases) {
        for (std::size_t index = 0; index < VARIABLES.size(); ++index)
            setenv(VARIABLES[index], values[index], true);
        EXPECT_EQ(host::userLanguage(), expected) << PrintToString(values);
    }
}
