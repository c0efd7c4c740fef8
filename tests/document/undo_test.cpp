/*
 * Changes two-page files with the tools and then steps back and forth through the undo history,
 * comparing the outline at each stop. A designer gathers its changes, and registerUndo makes one
 * step of them, also across pages. Undo and redo work on the page as they find it, so some tests
 * alter it behind their back or put editing marks on it first.
 */
#include "comlogger.h"
#include "documenttest.h"
#include "ocmdeletedesigner.h"
#include "ocmeditdesigner.h"
#include "ocmframedesigner.h"

using namespace test;

namespace {

class Undo : public DocumentTest
{
protected:
    // Takes page numbers from 1 and uses one designer for all of them, so a single undo takes back
    // the frames of every page named.
    static void coverPages(std::initializer_list<int> pageNumbers)
    {
        OCMFrameDesigner designer;
        for (const int pageNumber : pageNumbers)
            designer.createFrame(pageNumber);
        designer.registerUndo();
    }

    /// Both pages as they would be saved.
    std::string savedPages()
    {
        const Path file = host.save();
        std::string text = outline(0) + " | " + outline(1);
        for (const std::string& ink : Plates(file).spotInks())
            text += " " + ink;
        return text;
    }
};

} // namespace

TEST_F(Undo, StepsBackAndForthThroughEveryKindOfChange)
{
    open(makePdf({{.content = "0 0 50 50 re f /Art BMC 100 100 50 50 re f 200 200 50 50 re f EMC"}, {}}));
    environment().setEditToolColor({COLOR_ID_WHITE, 100, true});

    // Holds the page before any step at index 0 and the page after step n at index n.
    std::vector<std::string> states{savedPages()};
    const std::function<void()> steps[] = {
        [&] { EXPECT_TRUE(recolorAt(25, 25)) << "artwork"; },
        [&] { coverEverything(); },
        [&] { EXPECT_TRUE(recolorAt(225, 225)) << "a nested spot object"; },
        [&] {
            coverPages({2, 1, 2});
        },
        [&] { EXPECT_TRUE(deleteAll()); },
    };
    for (const auto& step : steps) {
        step();
        states.push_back(savedPages());
    }
    // The second page is empty, which leaves two blanks before the ink.
    EXPECT_EQ(states[1], "P Art[P P] |  White");
    EXPECT_EQ(states[4], "P ZQJObject[P] Art[P ZQJObject[P] P ZQJObject[P]] ZQJObject[P] | "
                         "ZQJObject[P] ZQJObject[P] Clear White");
    // Deleting takes the covers off, but artwork recoloured in the first step is no spot object,
    // so its White stays.
    EXPECT_EQ(states[5], states[1]);
    EXPECT_FALSE(deleteAll());

    // The test lowers the index before the body runs: with six states the first undo is compared
    // with state 4 and the last with state 0.
    for (std::size_t state = states.size() - 1; state-- > 0;) {
        host.undo();
        EXPECT_EQ(savedPages(), states[state]);
    }
    EXPECT_TRUE(drawsTheSame(original, host.save()));
    for (std::size_t state = 1; state < states.size(); ++state) {
        host.redo();
        EXPECT_EQ(savedPages(), states[state]);
    }
}

TEST_F(Undo, NeverRemovesAnythingButWhatItRecorded)
{
    const Path logFolder = scratchFolder();
    const Path logConfig = logFolder / "ZQJLog.ini";
    writeFile(logConfig, "[Log]\nLogLevel=ERROR\nLogDirectory=" + logFolder.string() + "\n");
    COMLogger::initialize(logConfig);
    COMLogger::reloadConfig();

    open(makePdf({{.content = "0 0 50 50 re f"}, {}}));
    coverPages({1, 2});
    {
        const PageContent page(activeDocument(), 0);
        // The container in front moves everything on by one. The cover recorded at index 1 is now
        // at 2 and the artwork stands at 1, so undo must skip the entry for this page and still
        // carry out the one for page 2.
        PDEContentAddElem(page.content(), BEFORE_FIRST, createTaggedContainer("Foreign"));
        appendElement(page.content(), createTaggedContainer(TAG_ANCHOR_POINT));
        page.commit();
    }

    host.undo();
    EXPECT_EQ(outline(0), "Foreign[] P ZQJObject[P]") << "the artwork now stands at the recorded position";
    EXPECT_EQ(outline(1), "");

    host.redo();
    EXPECT_EQ(outline(0), "Foreign[] P ZQJObject[P]") << "what was not taken out is not put in again";
    EXPECT_EQ(outline(1), "ZQJObject[P]");

    writeFile(logConfig, "[Log]\nLogLevel=NONE\n");
    COMLogger::reloadConfig();
    EXPECT_THAT(readFile(logFolder / "ZQJLog.log"),
                testing::HasSubstr("Skipped an undo entry that no longer fits page 1"));
}

TEST_F(Undo, AnUnreadablePageIsReportedAndDoesNotKeepTheOthersFromBeingCleared)
{
    // Opens 100000 containers and closes none, a nesting so deep that reading the page fails.
    std::string bottomless;
    for (int depth = 0; depth < 100000; ++depth)
        bottomless += "/Art BMC ";
    open(makePdf({{.content = bottomless}, {}}));
    coverPages({2});

    // Page 2 must be cleared and its undo step registered although page 1 fails, since the undo
    // below brings its cover back.
    EXPECT_THROW(deleteAll(), HostError);
    EXPECT_EQ(outline(1), "");
    host.undo();
    EXPECT_EQ(outline(1), "ZQJObject[P]");
}

TEST_F(Undo, TakesOffOnlyTheEditingMarksAndFindsWhatStoodAfterThem)
{
    // Counted as written, the page has five top-level elements and the new cover comes at index 5.
    // Without the ZQJStroke container it stands at 4, and undo must find it there. ZQJStroke1 goes
    // only where it lies inside ZQJStroke, and the lower-case tag is no mark.
    open(
        makePdf({{.content = "/Art BMC /ZQJAnchorPoint BMC 0 0 9 9 re f EMC /ZQJAnchorPoint BMC EMC /ZQJHandle_V BMC "
                             "EMC EMC /ZQJScope BMC EMC /zqjanchorpoint BMC EMC /ZQJStroke BMC /ZQJStroke1 BMC EMC EMC "
                             "/ZQJStroke1 BMC EMC"},
                 {}}));
    coverPages({2, 1});

    host.undo();
    EXPECT_EQ(outline(0), "Art[] ZQJScope[] zqjanchorpoint[] ZQJStroke1[]");
    EXPECT_EQ(outline(1), "");
    host.redo();
    EXPECT_EQ(outline(0), "Art[] ZQJScope[] zqjanchorpoint[] ZQJStroke1[] ZQJObject[P]");
    EXPECT_EQ(outline(1), "ZQJObject[P]");
}
