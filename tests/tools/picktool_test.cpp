// The tools that cover what is clicked, clicked as a user clicks them.

#include "designerhost.h"
#include "intercepted.h"
#include "pagecontent.h"
#include "pdffixture.h"
#include "tags.h"
#include "ucmdirecttools.h"

#include <wx/app.h>
#include <wx/init.h>

#include <gmock/gmock.h>

namespace {

int coverCount()
{
    const PDEContent content = PageContent(activeDocument(), 0).content();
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

TEST(PickTools, UndoEachClickOnItsOwnAlsoAfterAFailure)
{
    ASSERT_TRUE(wxInitialize());
    wxTheApp->SetExitOnFrameDelete(false);

    undoAfterAFailedClick<UCMObjectTool>("Object");
    undoAfterAFailedClick<UCMFrameTool>("Frame");

    wxUninitialize();
}

} // namespace
