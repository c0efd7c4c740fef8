// Runs over ranges of pages, from the toolbar to the saved file.

#include "pdfchecks.h"
#include "pdffixture.h"
#include "plates.h"
#include "scenariorunner.h"

namespace {

using namespace test;

// Runs whole scenarios as scripts: open a file, choose a tool and pages, execute, undo and save.
// The script itself checks messages and the state of the commands, and the saved files are then
// examined for what really changed on each page. A file saved before the undo shows the effect of
// a run, and one saved after it shows what was restored.
const FixturePage ARTWORK{.content = "0 1 0 0 k 20 20 60 60 re f", .mediaBox = "0 0 100 100"};

// The quotes keep a path with spaces together, and the line break lets callers append the next
// command directly.
std::string opening(const Path& pdf)
{
    return "open \"" + pdf.string() + "\"\n";
}

// Pages are numbered from 1. A page counts only if the varnish fills nearly all of its 100 by 100
// area, so a stray or partial object does not pass.
std::vector<int> pagesWithVarnish(const Path& pdf)
{
    std::vector<int> pages;
    for (int page = 1, count = pageCountOf(pdf); page <= count; ++page) {
        if (Plates(pdf, page).overlap("Clear", rectangle(0, 0, 100, 100)) > 0.99)
            pages.push_back(page);
    }
    return pages;
}

TEST(PageRun, CoversJustThePagesOfTheRangeAsOneUndoStep)
{
    const struct
    {
        std::string choice;
        std::vector<int> pages;
    } cases[] = {
        {"press All Pages", {1, 2, 3, 4, 5}},
        {"press Odd Pages Only", {1, 3, 5}},
        {"press Even Pages Only", {2, 4}},
        {"press Pages:\n type Pages: 4-5,1,4", {1, 4, 5}},
    };
    const Path pdf = makePdf(std::vector(5, ARTWORK));
    for (const auto& [choice, pages] : cases) {
        SCOPED_TRACE(choice);
        ScenarioRunner runner;
        // One object is expected per page of the range, and a single undo has to bring the count
        // to 0. The file is saved before that undo.
        ASSERT_TRUE(runner.run(opening(pdf) + "tool Whole Page\n press Automatic\n" + choice + R"(
            press Execute
            expect message The process was completed.
            expect tool Hand
            expect objects )" + std::to_string(pages.size()) +
                               R"(
            save out.pdf
            undo
            expect objects 0)"));
        EXPECT_EQ(pagesWithVarnish(runner.file("out.pdf")), pages);
    }
}

TEST(PageRun, ThatFailsSaysSoAndCanBeUndone)
{
    // The 100,000 sections are opened one inside the other and never closed, which is nested too
    // deeply for the page to be edited. As page 2, it stops the run after page 1 has been covered.
    std::string bottomless;
    for (int depth = 0; depth < 100000; ++depth)
        bottomless += "/Art BMC ";
    const Path pdf = makePdf({ARTWORK, {.content = bottomless}, ARTWORK});

    for (const char* tool : {"tool Whole Page\n press Automatic", "tool Object\n press Automatic\n check Graphic on"}) {
        ScenarioRunner runner;
        EXPECT_TRUE(runner.run(opening(pdf) + tool + R"(
            press Execute
            expect message Page 2 cannot be edited
            expect released
            expect enabled Execute
            expect enabled menu Undo
            undo
            save out.pdf)"));
        EXPECT_EQ(runner.result().output.find("completed"), std::string::npos);
        // Page 1 had been covered before the failure, so equal content shows that undo took back
        // the finished part of the run.
        EXPECT_EQ(contentOf(runner.file("out.pdf")), contentOf(pdf));

        // A run that changed nothing leaves nothing to undo.
        EXPECT_TRUE(runner.run(opening(pdf) + tool + R"(
            press Pages:
            type Pages: 2
            press Execute
            expect message Page 2 cannot be edited
            expect disabled menu Undo)"));
    }
}

TEST(PageRun, DeleteAllThatFailsSaysSoAndCanBeUndone)
{
    std::string bottomless;
    for (int depth = 0; depth < 100000; ++depth)
        bottomless += "/Art BMC ";
    // The marked section stands for an object added earlier, so pages 1 and 3 each have something
    // to delete around the page that fails.
    const FixturePage varnished{.content = ARTWORK.content + " /ZQJObject BMC 20 20 60 60 re f EMC",
                                .mediaBox = ARTWORK.mediaBox};
    const Path pdf = makePdf({varnished, {.content = bottomless}, varnished});

    ScenarioRunner runner;
    EXPECT_TRUE(runner.run(opening(pdf) + R"(
        tool Delete All Added Objects
        press OK
        expect message Page 2 cannot be edited
        expect released
        save deleted.pdf
        expect enabled menu Undo
        undo
        save out.pdf)"));
    EXPECT_EQ(runner.result().output.find("completed"), std::string::npos);
    // Page 3 loses its object too, so deleting carries on past the page that fails. A single undo
    // then restores both pages.
    for (const int page : {1, 3}) {
        SCOPED_TRACE(page);
        EXPECT_EQ(contentOf(runner.file("deleted.pdf"), page).find("ZQJObject"), std::string::npos);
        EXPECT_EQ(contentOf(runner.file("out.pdf"), page), contentOf(pdf, page));
    }
}

} // namespace
