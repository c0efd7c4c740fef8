#include "toolchecks.h"

#include "pdfchecks.h"
#include "plates.h"
#include "protection.h"
#include "scenariorunner.h"

#include <gmock/gmock.h>
#include <iostream>
#include <optional>

using namespace test;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

namespace {

constexpr int DOTS_PER_INCH = 72;

const std::string COVER_OBJECTS = R"(
    tool Object
    press Automatic
    check Text on
    check Graphic on
    check Image on
    press Execute
)";

const std::string COVER_PAGES = R"(
    tool "Whole Page"
    set "Spot Color Name:" White
    press Automatic
    press Execute
)";

const std::string DELETE_ALL = R"(
    tool "Delete All Added Objects"
    press OK
)";

/// A runner whose scripts find the file as artwork.pdf.
ScenarioRunner runnerFor(const Path& file)
{
    ScenarioRunner runner;
    writeFile(runner.file("artwork.pdf"), readFile(file));
    return runner;
}

/// Leaves covered.pdf and cleared.pdf.
testing::AssertionResult coverAndUncover(ScenarioRunner& runner)
{
    return runner.run("open artwork.pdf" + COVER_OBJECTS + "expect tool Hand" + COVER_PAGES + R"(
        expect message completed
        save covered.pdf
        expect sound
        close
        open covered.pdf)" +
                      DELETE_ALL + R"(
        expect objects 0
        save cleared.pdf
        expect sound
        expect drawing artwork.pdf)");
}

void expectRefusal(const ScenarioRunner& runner)
{
    EXPECT_EQ(runner.result().status, 1) << runner.result().errors;
    EXPECT_THAT(runner.result().output, MatchesRegex("message: [^\n]+\\.\n"));
}

} // namespace

void checkSoundWithTools(const Path& file)
{
    ScenarioRunner runner = runnerFor(file);
    ASSERT_TRUE(coverAndUncover(runner));

    // Not against the artwork itself: saving keeps a form's matrix to single precision, and Ghostscript fits a stroke
    // to other dots for a difference in the eighth digit.
    for (int page = 1, count = pageCountOf(file); page <= count; ++page) {
        const Plates covered(runner.file("covered.pdf"), page, DOTS_PER_INCH, Transparency::Ignored);
        const Plates cleared(runner.file("cleared.pdf"), page, DOTS_PER_INCH, Transparency::Ignored);
        EXPECT_TRUE(covered.hasProcessPlatesOf(cleared)) << "page " << page;
        EXPECT_THAT(covered.spotInks(), testing::Contains("White")) << "page " << page;

        // Composited as well, as a press would. Where spot inks are present Ghostscript rounds a blend a level apart
        // and sets a dot along an edge here and there; on some pages its compositor gives up as soon as a spot ink
        // is named at all.
        constexpr int ROUNDING_LEVELS = 1;
        constexpr std::size_t STRAY_DOTS = 16;
        std::optional<Plates> compositedCover;
        try {
            compositedCover.emplace(runner.file("covered.pdf"), page, DOTS_PER_INCH);
        } catch (const std::runtime_error& failure) {
            std::cout << file.filename().string() << ", page " << page << ": " << failure.what();
            continue;
        }
        EXPECT_TRUE(compositedCover->hasProcessPlatesOf(Plates(runner.file("cleared.pdf"), page, DOTS_PER_INCH),
                                                        ROUNDING_LEVELS, STRAY_DOTS))
            << "page " << page << ", composited";
    }
}

void checkDamagedWithTools(const Path& file)
{
    ScenarioRunner runner = runnerFor(file);
    if (!runner.run("open artwork.pdf"))
        return expectRefusal(runner);

    // A page that cannot be read refuses each of these with a message.
    EXPECT_TRUE(runner.run("open artwork.pdf" + COVER_OBJECTS + COVER_PAGES + R"(
        tool Spot
        drag 20 20  80 20  80 80  20 80  20 20
        tool "Free Shape"
        click 20 20
        save covered.pdf
        close
        open covered.pdf)" +
                           DELETE_ALL + "save cleared.pdf"));
    EXPECT_THAT(runner.result().output, Not(HasSubstr("Unknown Error")));
}

void checkProtectedWithTools(const Path& file)
{
    ScenarioRunner runner = runnerFor(file);
    if (needsPassword(file)) {
        runner.run("open artwork.pdf");
        expectRefusal(runner);
        EXPECT_THAT(runner.result().output, HasSubstr("password"));
    } else if (allowsChanges(file)) {
        ASSERT_TRUE(coverAndUncover(runner));
        EXPECT_EQ(encryptionOf(runner.file("covered.pdf")), encryptionOf(file));
    } else {
        std::string script = "open artwork.pdf\nexpect enabled tool Hand\n";
        for (const std::string tool : {"Spot", "Free Shape", "Object", "Whole Page", "Reshape Object",
                                       "Change Object Color", "Delete All Added Objects"})
            script += "expect disabled tool \"" + tool + "\"\n";
        EXPECT_TRUE(runner.run(script));
    }
}
