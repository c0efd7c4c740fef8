/*
 * Checks that the Help menu shows the page in the user's language and that dialogs still work
 * without their picture files. The program is installed into a scratch folder and driven by
 * scripts, while StandInBrowser takes the place of the desktop's browser through XDG settings. The
 * browser writes the path it receives into a note, which the test waits for and then follows to
 * the page itself.
 */
#include "scenariorunner.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace {

namespace fs = std::filesystem;

const std::string OPEN_DOCUMENT = "fixture blank.pdf \"\"\nopen blank.pdf\n";

/// The desktop's browser for the runs of `runner`. It notes the file that it is asked to show.
class StandInBrowser
{
public:
    explicit StandInBrowser(test::ScenarioRunner& runner)
    {
        // The note is written under another name and then renamed, so that it is complete as soon
        // as browser.shown exists. printf adds no line break, which would otherwise become part of
        // the path.
        test::writeFile(m_folder / "browser", R"(printf %s "$1" > "$0.new" && mv "$0.new" "$0.shown")");
        fs::create_directories(m_folder / "applications");
        test::writeFile(m_folder / "applications/browser.desktop",
                        "[Desktop Entry]\nType=Application\nName=Browser\nExec=sh " + (m_folder / "browser").string() +
                            " %f\n");
        test::writeFile(m_folder / "applications/mimeapps.list",
                        "[Default Applications]\nx-scheme-handler/file=browser.desktop\n");
        runner.setVariable("XDG_DATA_HOME", m_folder);
    }

    /// The browser is a process of its own, and may be slower than the program.
    test::Path shownFile() const
    {
        using namespace std::chrono_literals;
        // Looks every 50 ms for up to 30 s, then reads the note either way.
        const test::Path note = m_folder / "browser.shown";
        for (auto waited = 0ms; waited < 30s && !fs::exists(note); waited += 50ms)
            std::this_thread::sleep_for(50ms);
        return test::readFile(note);
    }

private:
    test::Path m_folder = test::scratchFolder();
};

TEST(Help, OpensThePageOfTheLanguageWhereverTheProgramIs)
{
    // Korean has to fall back to the English page.
    const struct
    {
        const char* language;
        const char* word;
    } cases[] = {{"en", "Overprint"}, {"de", "Überdrucken"}, {"zh_CN", "叠印"}, {"ko", "Overprint"}};

    // The space, # and % cannot stand as they are in a file URL and need escaping; the umlaut adds
    // a letter outside ASCII.
    const test::Path folder = test::scratchFolder() / "Print Shop #2 (100% Qualität)";
    test::ScenarioRunner runner;
    runner.installIn(folder);
    for (const auto& [language, word] : cases) {
        SCOPED_TRACE(language);
        runner.setVariable("LANGUAGE", language);
        const StandInBrowser browser(runner);
        ASSERT_TRUE(runner.run(OPEN_DOCUMENT + "menu Help\nexpect silence"));

        EXPECT_THAT(browser.shownFile(), testing::StartsWith(folder));
        EXPECT_THAT(test::readFile(browser.shownFile()), testing::HasSubstr(word));
    }
}

TEST(Help, TheDialogsOpenWithoutTheirPictures)
{
    const test::Path folder = test::scratchFolder();
    test::ScenarioRunner runner;
    runner.installIn(folder);
    for (const auto& entry : fs::directory_iterator(folder / "plug_ins/Quorvane/resources")) {
        if (entry.path().extension() == ".png")
            fs::remove(entry);
    }

    EXPECT_TRUE(runner.run(OPEN_DOCUMENT + R"(
        menu About
        expect window About
        press Close
        tool Spot
        press Guidance
        expect window Guidance
        press OK
        press "Manage Spot Color"
        press Add
        press OK
        select "New Spot Color 1"
        press Delete
        expect rows Clear White
        closebox
    )"));
    // The question about deleting has to be the only message, so a complaint about a missing
    // picture would fail here.
    EXPECT_EQ(runner.result().output, "message: Is it OK to delete the selected spot color?\n");
}

} // namespace
