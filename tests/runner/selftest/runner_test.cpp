// Every other scenario is worth only as much as the runner's readiness to fail.

#include "scenariorunner.h"

#include <gmock/gmock.h>

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

// Must equal the number of line breaks in OPENING, since the expected error lines are counted from
// it.
constexpr int OPENING_LINES = 2;
const std::string OPENING = R"(fixture disc.pdf "1 0 0 rg 50 50 20 circle f" media "0 0 100 100" # a "disc"
open disc.pdf
)";

const std::string COVERED = "tool Object\nclick 50 50\nsave covered.pdf\n";

// In each case only the last command may go wrong. The reason becomes part of a regular expression
// unescaped, so it must hold no special characters.
TEST(Runner, FailsAtTheLineThatGoesWrong)
{
    const struct
    {
        std::string script;
        const char* reason;
    } cases[] = {
        {"frobnicate", "is not a command"},
        {"click 1 two", "is not a number"},
        {"expect refused clack 1 2", "is not a command"},
        {"expect refused page 1", "went through"},
        {"open missing.pdf", "does not exist"},
        {"save no/such/folder.pdf", "folder"},
        {"undo", "is disabled"},
        {"close\ntool Spot", "is disabled"},
        {"expect objects 1", "holds 0"},
        {"tool \"Delete All Added Objects\"\npress OK\nexpect message completed", "does not exist"},
        {"tool Spot\npress \"Create Object\"", "is disabled"},
        {"tool Spot\nmenu Nothing", "no enabled menu item"},
        {"tool Object\nset Pages: 1", "is disabled"},
        {"tool Object\npress \"Manage Spot Color\"\npress Add\nset K 5", "shows no field"},
        {"tool \"Free Shape\"\nclick 10 10\nexpect released", "undo operation"},
        {COVERED + "expect overlap Clear 90 disc 50 50 30", "the overlap is"},
        {COVERED + "expect inks", "Clear"},
        {COVERED + "expect streams disc.pdf", "differs"},
    };
    for (const auto& [script, reason] : cases) {
        SCOPED_TRACE(script);
        test::ScenarioRunner runner;
        // The added screenshot would leave a file if the run went on after the failure.
        runner.run(OPENING + script + "\nscreenshot not-reached.png\n");

        // A script of one command fails at 2 + 0 + 1 = 3, and one with a single line break at 2 +
        // 1 + 1 = 4.
        const long lastLine = OPENING_LINES + std::ranges::count(script, '\n') + 1;
        EXPECT_EQ(runner.result().status, 1);
        EXPECT_THAT(runner.result().errors, ContainsRegex("line " + std::to_string(lastLine) + ": .*" + reason));
        EXPECT_FALSE(exists(runner.file("not-reached.png")));
    }
}

TEST(Runner, FindsWorkMarksInASavedFileUnlessItCameWithThem)
{
    // The tag fits the pattern that workMarksIn searches for and is not OBJECT_TAG, so it counts
    // as a work mark.
    const std::string opening = "fixture marked.pdf \"/ZQJScope BMC 0 0 9 9 re f EMC\"\nopen marked.pdf\n";
    test::ScenarioRunner runner;
    EXPECT_TRUE(runner.run(opening + "save copy.pdf\nsave copy.pdf"));

    // With another file in the place of the opened one, the mark looks like a tool's.
    EXPECT_FALSE(runner.run(opening + "sample marked.pdf\nsave copy.pdf"));
    EXPECT_THAT(runner.result().errors, HasSubstr("work mark ZQJScope"));
}

TEST(Runner, PrintsMessagesAndTimesInOrderAndMayEndInsideDialogs)
{
    // The script stops while its dialogs are still open, and the run must succeed all the same.
    test::ScenarioRunner runner;
    ASSERT_TRUE(runner.run(OPENING + R"(tool Object
        press "Manage Spot Color"
        press Add
        set Name: ""
        press OK
        expect message "enter a name")",
                           {"--times"}));
    // A message precedes the time of the command that raised it, so a command's time is printed
    // after its messages. The pattern spans the line ends, so nothing else may stand between these
    // lines.
    EXPECT_THAT(runner.result().output, ContainsRegex("time: [0-9]+ press \"Manage Spot Color\"\n"
                                                      "time: [0-9]+ press Add\n"
                                                      "time: [0-9]+ set Name: \"\"\n"
                                                      "message: Please enter a name.\n"
                                                      "time: [0-9]+ press OK\n"));
}

TEST(Runner, TakesEnglishLabelsInAnotherLanguage)
{
    // The language has to be set before the run, as the script opens the document and its tools
    // there.
    test::ScenarioRunner runner;
    runner.setVariable("LANGUAGE", "ja");
    // The drag ends where it began and so traces a closed square from 20 to 80.
    EXPECT_TRUE(runner.run(OPENING + R"(tool Spot
        menu "Preferences..."
        set "Dot Size" Large
        press OK
        drag 20 20  80 20  80 80  20 80  20 20
        press "Specify Inside"
        answer Cancel
        press "Undo All"
        press "Create Object"
        press "Adjust Number of Anchor Points"
        check Preview off
        press Cancel
        expect objects 1)"));
    EXPECT_THAT(runner.result().output, testing::Not(HasSubstr("cannot be undone")));
}

} // namespace
