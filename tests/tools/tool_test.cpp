// What all tools share, shown on a tool that only notes what it is told.

#include "designerhost.h"
#include "pdffixture.h"
#include "ucmeventtool.h"

#include <wx/app.h>
#include <wx/init.h>

#include <gmock/gmock.h>

// Defines the application object that wxInitialize creates, without a main function.
wxIMPLEMENT_APP_NO_MAIN(wxApp);

namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Writes into the tool's own trace, so notes of dialog and tool stand in the order in which they
// happened. The trace must outlive the dialog.
class ProbeDialog : public UCMDialog
{
public:
    ProbeDialog(wxWindow* parent, Trace& trace) : UCMDialog(parent, "Probe"), m_trace(trace) {}

private:
    void doSelectPhase() override
    {
        // An event without a name here makes at() throw std::out_of_range.
        static const std::map<UCMDialogEvent, std::string> names = {
            {EVENT_MOUSE_DOWN, "down"}, {EVENT_MOUSE_UP, "up"}, {EVENT_DELETE_KEY, "delete"}};
        // Gives the tests a click that fails: one with a negative x.
        if (m_eventX < 0)
            throw HostError("Off the view.");
        m_trace.push_back(names.at(m_eventCode) + ' ' + std::to_string(m_eventX) +
                          (m_eventModifiers.modifierBit1 ? " ctrl" : ""));
    }

    Trace& m_trace;
};

class ProbeTool : public UCMEventTool
{
public:
    ProbeTool() : UCMEventTool("Probe", Input::PointerAndKeys) {}

    UCMDialog& window() const { return dialog(); }
    Trace takeTrace() { return std::exchange(m_trace, {}); }

private:
    UCMDialog* createDialog(wxWindow* parent) override { return new ProbeDialog(parent, m_trace); }
    void finishWork() override { m_trace.emplace_back("finish"); }
    void resetWork() override { m_trace.emplace_back("reset"); }

    void startWork() override
    {
        UCMEventTool::startWork();
        // This event leaves no note from the dialog: SetUp finds "start" alone in the trace.
        dialog().postEvent(EVENT_START, nullptr);
        m_trace.emplace_back("start");
    }

    void onDrag(const MouseDrag& drag) override
    {
        m_trace.push_back(
            wxString::Format("%d to %d at poll %d", drag.previous.x, drag.position.x, drag.poll).utf8_string());
    }

    Trace m_trace;
};

// One wxWidgets session serves the whole suite, while each test gets its own host and tool. The
// tool is declared after the host and so is destroyed before it.
class Tool : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(wxInitialize());
        // By default wxWidgets ends its main loop when the last top-level window is deleted, and
        // here windows go with each test.
        wxTheApp->SetExitOnFrameDelete(false);
    }
    static void TearDownTestSuite() { wxUninitialize(); }

    void SetUp() override
    {
        m_tool.setupToolButton(m_button);
        press();
        // Also empties the trace, so a test sees only what it causes itself.
        ASSERT_THAT(m_tool.takeTrace(), ElementsAre("start"));
    }

    void TearDown() override
    {
        m_host.close();
        m_tool.destroyDialog();
    }

    void press() { m_host.application().execute(*m_button); }

    test::DesignerHost m_host{
        test::makePdf({{.entries = "/Annots [<< /Type /Annot /Subtype /Square /Rect [500 100 550 150] >>]"}})};
    ProbeTool m_tool;
    AVToolButton m_button = AVToolButtonNew(ASAtomFromString("R:Probe"), "");
};

TEST_F(Tool, FollowsTheMouseAndTakesTheDeleteKey)
{
    // The first position is the press. The repeated 31 causes no call but counts as poll 2, so the
    // move to 35 comes at poll 3.
    m_host.drag({{30, 30}, {31, 30}, {31, 30}, {35, 30}}, MODIFIER_CONTROL);
    EXPECT_THAT(m_tool.takeTrace(),
                ElementsAre("down 30 ctrl", "30 to 31 at poll 1", "31 to 35 at poll 3", "up 35 ctrl"));

    m_host.drag({{40, 30}});
    EXPECT_TRUE(m_host.application().pressKey('a', 0));
    // The key event brings no position, so the dialog still holds the 40 of the last click. The
    // letter before it leaves no note.
    m_host.application().pressKey(KEY_DELETE, 0);
    EXPECT_THAT(m_tool.takeTrace(), ElementsAre("down 40", "up 40", "delete 40"));

    // The middle of the annotation's rectangle, which runs from 500 to 550 and from 100 to 150.
    m_host.drag({m_host.toDevice(525, 125)});
    EXPECT_THAT(m_tool.takeTrace(), ElementsAre()) << "a click on an annotation is the host's";
}

TEST_F(Tool, WorksFromItsActivationUntilItsWindowGoes)
{
    // Neither pressing the button of the active tool nor showing its window again starts the work
    // anew. Once the window is destroyed, a reset and a click leave no note either.
    press();
    m_tool.showDialog();
    m_tool.resetDialog();
    m_tool.destroyDialog();
    EXPECT_THAT(m_tool.takeTrace(), ElementsAre("reset", "finish"));

    m_tool.resetDialog();
    m_host.drag({{40, 30}});
    EXPECT_THAT(m_tool.takeTrace(), ElementsAre());
}

TEST_F(Tool, ItsCloseBoxReturnsToTheHostsLastToolThatIsNotExcluded)
{
    static AVToolRec zoom{.getType = [](AVTool) { return ASAtomFromString("Zoom"); }};
    static AVToolRec excluded{.getType = [](AVTool) { return ASAtomFromString("TouchUpClipTool"); }};

    // The order matters: zoom is active first, so when the excluded tool is the latest before the
    // probe, closing must reach past it to zoom.
    for (const AVTool before : {&zoom, &excluded}) {
        AVAppRegisterTool(before);
        AVAppSetActiveTool(before, true);
        press();
        m_tool.window().Close();
        EXPECT_FALSE(m_tool.window().IsShown());
        EXPECT_EQ(AVAppGetActiveTool(), &zoom);
    }
}

TEST_F(Tool, ReportsAFailedClickButNotEveryMoveOfThePointer)
{
    m_host.application().movePointer({-1, 0}, 0);
    EXPECT_THAT(m_host.alerts(), ElementsAre());
    // Press and release together give a single alert.
    m_host.drag({{-1, 0}});
    EXPECT_THAT(m_host.alerts(), ElementsAre("Off the view."));
}

} // namespace
