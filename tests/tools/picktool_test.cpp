// The tools that cover what is clicked, clicked as a user clicks them.

#include "designerhost.h"
#include "intercepted.h"
#include "pagecontent.h"
#include "pdffixture.h"
#include "repeated.h"
#include "tags.h"
#include "ucmdirecttools.h"

#include <wx/app.h>
#include <wx/init.h>

#include <gmock/gmock.h>

namespace {

int coverCount(int pageNumber = 0)
{
    const PDEContent content = PageContent(activeDocument(), pageNumber).content();
    int count = 0;
    for (int index = 0; index < PDEContentGetNumElems(content); ++index)
        count += isSpotObject(PDEContentGetElem(content, index));
    return count;
}

/// Two clicks, of which the first fails after its cover stands on the page: each is undone on its own.
template <class Tool>
void undoAfterAFailedClick(const char* type)
{
    test::DesignerHost host(test::makePdf({{"100 100 100 100 re f  300 500 100 100 re f"}}));
    Tool tool(type);
    const AVToolButton button = AVToolButtonNew(ASAtomFromString(type), "");
    tool.setupToolButton(button);
    host.application().execute(*button);
    const auto click = [&](double x, double y) { host.drag({host.toDevice(x, y)}); };

    {
        const Intercepted<PDPageNotifyContentsDidChange> failing([](auto, PDPage) { throw HostError("Busy."); });
        click(150, 150);
    }
    EXPECT_THAT(host.alerts(), testing::ElementsAre("Busy."));
    EXPECT_EQ(coverCount(), 1) << "the cover stands although the page was not told";

    click(350, 550);
    EXPECT_EQ(coverCount(), 2);
    host.undo();
    EXPECT_EQ(coverCount(), 1) << "the undo of one click takes the cover of another";
    host.undo();
    EXPECT_EQ(coverCount(), 0);

    host.close();
    tool.destroyDialog();
}

/// A click on page 1, then one on page 2 that fails before anything stands there: Undo takes back the first.
template <class Tool>
void undoAfterAClickThatChangedNothing(const char* type, const std::string& failingPage, const char* alert)
{
    test::DesignerHost host(test::makePdf({{"100 100 100 100 re f"}, {failingPage}}));
    Tool tool(type);
    const AVToolButton button = AVToolButtonNew(ASAtomFromString(type), "");
    tool.setupToolButton(button);
    host.application().execute(*button);
    const auto click = [&](double x, double y) { host.drag({host.toDevice(x, y)}); };

    click(150, 150);
    host.application().goToPage(1);
    click(350, 550);
    EXPECT_THAT(host.alerts(), testing::ElementsAre(testing::StartsWith(alert)));

    host.undo();
    EXPECT_EQ(coverCount(), 0) << "the failed click took the undo of the one before it";
    EXPECT_FALSE(host.canUndo());

    host.close();
    tool.destroyDialog();
}

TEST(PickTools, UndoEachClickOnItsOwnAlsoAfterAFailure)
{
    ASSERT_TRUE(wxInitialize());
    wxTheApp->SetExitOnFrameDelete(false);

    undoAfterAFailedClick<UCMObjectTool>("Object");
    undoAfterAFailedClick<UCMFrameTool>("Frame");

    // The content takes no cover around a path that lies as deep as it can, and the reader refuses a page that
    // nests deeper still.
    const std::string deepPath =
        test::repeated("/Art BMC ", 200) + "300 500 100 100 re f" + test::repeated(" EMC", 200);
    undoAfterAClickThatChangedNothing<UCMObjectTool>("Object", deepPath, "The containers are nested too deeply.");
    undoAfterAClickThatChangedNothing<UCMFrameTool>("Frame", test::repeated("/Art BMC ", 100000),
                                                    "Page 2 cannot be edited");

    wxUninitialize();
}

} // namespace
