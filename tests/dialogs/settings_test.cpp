// What the dialogs leave in the settings file, and what the next start makes of it.

#include "pdfchecks.h"
#include "scenariorunner.h"

#include <boost/algorithm/string/replace.hpp>

#include <climits>

namespace {

namespace fs = std::filesystem;

// A black disc around 200 200 with a radius of 40, so it reaches from 160 to 240 both ways.
const std::string OPEN_SPOT_WINDOW = R"(
    fixture disc.pdf "0 0 0 1 k 200 200 40 circle f"
    open disc.pdf
    tool Spot
)";
const std::string OPEN_COLOR_LIST = OPEN_SPOT_WINDOW + "press \"Manage Spot Color\"\n";
// The fraction in 12.5 matters to the German locale test, where a decimal comma would change the
// settings file.
const std::string ADD_GOLD = R"(
    press Add
    set Name Gold
    set "Color Mode" CMYK
    set M 12.5
    set Y 85
    press OK
)";
// Draws a closed square from 140 to 260, which leaves 20 units free on each side of the disc.
const std::string EXTRACT_DISC = R"(
    drag 140 140  260 140  260 260  140 260  140 140
    press "Create Object"
)";

test::Path settingsFile(const test::ScenarioRunner& runner)
{
    return runner.configFolder() / "ZQJ/Environment_DC.xml";
}

/// Permissions do not stop the superuser. A name of the greatest length does: it leaves none for a temporary file.
void protectFromWriting(const test::Path& file)
{
    // NAME_MAX characters are the longest allowed name, so a name with a suffix added to it fails
    // even for root.
    const test::Path longest = file.parent_path() / std::string(NAME_MAX, 'x');
    fs::rename(file, longest);
    // The link keeps the settings readable under their usual name.
    fs::create_symlink(longest, file);
    fs::permissions(longest, fs::perms::owner_read);
}

// Both runs use the same runner, so the second start reads what the first one stored. Line Segment
// Weight is not set in the first run and has to come back as Medium, untouched by the changes
// around it.
TEST(DialogSettings, AreThereAfterARestart)
{
    test::ScenarioRunner runner;
    ASSERT_TRUE(runner.run(OPEN_COLOR_LIST + ADD_GOLD + R"(
        closebox
        menu Preferences...
        set "Color of Surrounding Line" Black
        set "Color to Specify Inside" Yellow
        set "Color to Specify Outside" Cyan
        set "Contour Line Color" "Medium Blue"
        set "Dot Size" Small
        set "Contour Line Weight" Thick
        press OK
    )"));
    EXPECT_TRUE(runner.run(OPEN_COLOR_LIST + R"(
        activate Gold
        expect value Y 85
        press Cancel
        closebox
        menu Preferences...
        expect value "Color of Surrounding Line" Black
        expect value "Color to Specify Inside" Yellow
        expect value "Color to Specify Outside" Cyan
        expect value "Contour Line Color" "Medium Blue"
        expect value "Dot Size" Small
        expect value "Line Segment Weight" Medium
        expect value "Contour Line Weight" Thick
        press Cancel
    )"));
}

// Closing the window by its box drops the 150, so the first cut is made at 300. The second is made
// after 50 is typed and confirmed, and the next start has to show 100, so a value that low is not
// kept as typed.
TEST(DialogSettings, TheResolutionChangesTheCutAndIsRemembered)
{
    test::ScenarioRunner runner;
    ASSERT_TRUE(runner.run(OPEN_SPOT_WINDOW + R"(
        menu "Contour Decision of Object..."
        slide "Contour Decision" 150
        closebox
        menu "Contour Decision of Object..."
        expect value "Contour Decision" 300
        press Cancel
    )" + EXTRACT_DISC + R"(
        save strict.pdf
        expect overlap Clear 93 disc 200 200 40
        undo
        menu "Contour Decision of Object..."
        slide "Contour Decision" 100
        type "Contour Decision" 50
        press OK
    )" + EXTRACT_DISC + R"(
        save rough.pdf
        expect overlap Clear 90 disc 200 200 40
    )"));
    ASSERT_TRUE(runner.run(OPEN_SPOT_WINDOW + R"(
        menu "Contour Decision of Object..."
        expect value "Contour Decision" 100
        press Cancel
    )" + EXTRACT_DISC + "save restarted.pdf"));

    // A coarser outline needs fewer path operators, so its page content is shorter. Equal content
    // after the restart shows that the remembered value is also used for cutting, not just
    // displayed.
    const std::string rough = test::contentOf(runner.file("rough.pdf"), 1);
    EXPECT_LT(rough.size(), test::contentOf(runner.file("strict.pdf"), 1).size());
    EXPECT_EQ(rough, test::contentOf(runner.file("restarted.pdf"), 1));
}

TEST(DialogSettings, TheListIsFullWith64Colors)
{
    // Counts from 2 because Clear and White are there at the start: 62 additions make 64 and end
    // with New Spot Color 62.
    std::string script = OPEN_COLOR_LIST;
    for (int count = 2; count < 64; ++count)
        script += "press Add\npress OK\n";
    test::ScenarioRunner runner;
    ASSERT_TRUE(runner.run(script + "expect silence\nclosebox"));

    // One more is refused, and the list stays in front. Deleting a color makes room again, and its
    // number is given out anew.
    EXPECT_TRUE(runner.run(OPEN_COLOR_LIST + R"(
        press Add
        expect message "The maximum number of spot colors"
        expect window "Manage Spot Color"
        select "New Spot Color 62"
        press Delete
        press Add
        expect value Name "New Spot Color 62"
        press OK
        closebox
    )"));
}

TEST(DialogSettings, AFileThatCannotBeWrittenIsReportedAndLosesNothing)
{
    test::ScenarioRunner runner;
    ASSERT_TRUE(runner.run(OPEN_COLOR_LIST + ADD_GOLD + "closebox"));
    const std::string before = test::readFile(settingsFile(runner));
    protectFromWriting(settingsFile(runner));

    // Adding, changing and deleting each have to report their failure and take the change back, so
    // the list and the tool's choices still show Gold.
    EXPECT_TRUE(runner.run(OPEN_COLOR_LIST + R"(
        press Add
        press OK
        expect message "Failed to add the spot color."
        activate Gold
        set Name Bronze
        press OK
        expect message "Failed to change the spot color."
        select Gold
        press Delete
        expect message "Failed to delete the spot color."
        expect rows Clear White Gold
        closebox
        expect choices "Spot Color Name" Clear White Gold
    )"));
    EXPECT_EQ(test::readFile(settingsFile(runner)), before);
}

TEST(DialogSettings, NoColorIsNamedAfterAPlateInAnyLanguageAndAStoredOneWaitsToBeRenamed)
{
    // As an earlier version let the user name them: one colour would print on the Black plate, and Clear, which every
    // tool starts with, on the Cyan plate.
    test::ScenarioRunner earlier;
    ASSERT_TRUE(earlier.run(OPEN_COLOR_LIST + ADD_GOLD + "press Add\nset Name Ink\npress OK\nclosebox"));
    // Editing the stored text gets the names past the dialog, which refuses them. The lower case
    // in cyan checks that letter case does not matter.
    std::string stored = test::readFile(settingsFile(earlier));
    boost::replace_first(stored, "<colorName>Ink<", "<colorName>Black<");
    boost::replace_first(stored, "<colorName>Clear<", "<colorName>cyan<");

    const std::string refusal = "A spot color cannot be named Cyan, Magenta, Yellow or Black, like a process plate, "
                                "nor All or None, which PDF reserves. Please specify another name.";
    // Writes the steps for a row of forbidden names. The window has to stay open after each
    // message, because the next name is typed into the same one.
    const auto refused = [&](const std::string& window, const std::vector<std::string>& names) {
        std::string script;
        for (const std::string& name : names)
            script += "set Name " + name + "\npress OK\nexpect message \"" + refusal + "\"\nexpect window \"" + window +
                      "\"\n";
        return script;
    };
    // The stored Black is listed as reserved but missing from the tool's choices until it is
    // renamed, whereas the altered Clear appears under its proper name at once. Black Varnish
    // passes because only a whole name is forbidden, and clear passes beside Clear because the two
    // differ in case. The clicks at 150 and 350 fall in the two squares, one painted with Clear
    // and one with Black Varnish.
    const std::string script = R"(
        fixture two.pdf "0 0 0 1 k 100 100 100 100 re f 300 100 100 100 re f"
        open two.pdf
        tool Object
        expect choices "Spot Color Name" Clear White Gold
        click 150 150
        press "Manage Spot Color"
        expect rows Clear White Gold "Black [Reserved Name]"
        press Add
    )" + refused("Add New Spot Color", {"All", "none", "CYAN", "Magenta", "yellow", "black"}) +
                               R"(
        set Name "Black Varnish"
        press OK
        activate Gold
    )" + refused("Change Spot Color", {"ALL", "None", "cyan", "MAGENTA", "Yellow", "Black"}) +
                               R"(
        set Name clear
        press OK
        activate "Black [Reserved Name]"
    )" + refused("Change Spot Color", {"Black"}) +
                               R"(
        set Name "Cyan Varnish"
        press OK
        expect rows Clear White clear "Cyan Varnish" "Black Varnish"
        closebox
        expect choices "Spot Color Name" Clear White clear "Cyan Varnish" "Black Varnish"
        set "Spot Color Name" "Black Varnish"
        click 350 150
        save painted.pdf
        expect inks Clear "Black Varnish"
        expect process two.pdf
    )";

    const struct
    {
        const char* language;
        const char* words;
    } languages[] = {
        {"en", "A spot color cannot be named"}, {"de", "Eine Sonderfarbe darf nicht"},
        {"es", "Una tinta plana no puede"},     {"fr", "Un ton direct ne peut pas"},
        {"it", "Una tinta piatta non può"},     {"ja", "特色の名前には"},
        {"nl", "Een steunkleur mag niet"},      {"zh_CN", "专色不能"},
    };
    for (const auto& [language, words] : languages) {
        SCOPED_TRACE(language);
        test::ScenarioRunner runner;
        runner.setVariable("LANGUAGE", language);
        // The program has not run with this runner yet, so the folder has to be made first.
        fs::create_directories(settingsFile(runner).parent_path());
        test::writeFile(settingsFile(runner), stored);

        ASSERT_TRUE(runner.run(script));
        std::istringstream output(runner.result().output);
        int refusals = 0;
        for (std::string line; std::getline(output, line);)
            refusals += line.starts_with(std::string("message: ") + words);
        // 6 names when adding, 6 when changing Gold and 1 when changing the stored Black make 13.
        EXPECT_EQ(refusals, 13) << runner.result().output;
        EXPECT_FALSE(fs::exists(settingsFile(runner).string() + ".bak"));
    }
}

TEST(DialogSettings, AGermanLocaleChangesNeitherThemNorTheSavedPage)
{
    const test::Path locales = test::scratchFolder();
    // Builds the locale in a scratch folder, where LOCPATH lets glibc find it, so it need not be
    // installed.
    test::outputOf({"localedef", "--inputfile=de_DE", "--charmap=UTF-8", locales / "de_DE.UTF-8"});
    test::ScenarioRunner english;
    test::ScenarioRunner german;
    german.setVariable("LOCPATH", locales);
    german.setVariable("LC_ALL", "de_DE.UTF-8");

    // The second Gold brings up a message and leaves its window open for Cancel.
    const std::string script = OPEN_COLOR_LIST + ADD_GOLD + R"(
        press Add
        set Name Gold
        press OK
        press Cancel
        closebox
        set "Spot Color Name" Gold
        set Tint 37
    )" + EXTRACT_DISC + R"(
        save gilded.pdf
        expect ink Gold 200 200 37
    )";
    ASSERT_TRUE(english.run(script));
    ASSERT_TRUE(german.run(script));
    // Without this, a locale that failed to load would make both runs English, and the comparisons
    // would pass without testing anything.
    EXPECT_NE(german.result().output.find("Sonderfarbe"), std::string::npos) << german.result().output;

    const auto savedObjects = [](const test::ScenarioRunner& runner) {
        // --qdf writes the objects uncompressed, and --static-id gives both files the same ID,
        // which would otherwise differ.
        return test::outputOf({"qpdf", "--qdf", "--static-id", runner.file("gilded.pdf"), "-"});
    };
    EXPECT_EQ(savedObjects(german), savedObjects(english));
    EXPECT_EQ(test::readFile(settingsFile(german)), test::readFile(settingsFile(english)));
}

} // namespace
