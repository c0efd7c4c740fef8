/*
 * Takes the test host through opening, switching, saving and closing documents, and checks what it
 * tells its notifications and the active tool, and in which order. The callbacks append short
 * texts to events, which takeEvents() hands over and empties, so each expectation covers just the
 * steps since the last one. A test that has to act in the middle of a callback sets one of the
 * three hooks. Each test gets its own host and a file of two empty pages.
 */
#include "pdfchecks.h"
#include "pdffixture.h"
#include "testhost.h"

#include <gmock/gmock.h>
#include <utility>

using namespace test;
using namespace testing;
using host::UnsavedChanges;

namespace {

// The host takes plain functions, so what they record and do is kept here.
std::vector<std::string> events;
std::function<void()> onWillSaveOrClose;
std::function<void()> onClick;
std::function<void()> onDeactivate;

void runIfSet(const std::function<void()>& step)
{
    if (step)
        step();
}

// A callback is not told which notification it serves, so each gets an instance of its own. The
// text is the number, then " inactive" if the document is not the active one, then any flags that
// are not 0, as in "14 flags 4".
template <AVNotification notification>
void record(AVDoc document, std::uint32_t flags)
{
    events.push_back(std::to_string(int(notification)) + (document == AVAppGetActiveDoc() ? "" : " inactive") +
                     (flags ? " flags " + std::to_string(flags) : ""));
    if (notification == AVNotification::WillSaveOrClose)
        runIfSet(onWillSaveOrClose);
}

template <AVNotification... notifications>
void recordAll()
{
    (AVAppRegisterNotification(notifications, record<notifications>), ...);
}

AVToolRec tool{
    .activate = [](AVTool, bool) { events.push_back("activate"); },
    .deactivate =
        [](AVTool) {
            // Logged before the hook runs, so the entry is there even if the hook throws.
            events.push_back("deactivate");
            runIfSet(onDeactivate);
        },
    .click =
        [](AVTool, AVPageView, int, int) {
            runIfSet(onClick);
            return true;
        },
};

class Documents : public Test
{
protected:
    Documents()
    {
        using enum AVNotification;
        recordAll<DocumentOpened, DocumentActivated, DocumentDeactivated, DocumentClosed, PageViewChanged,
                  WillSaveOrClose>();
        AVAppRegisterTool(&tool);
        events.clear();
    }

    // The hooks are global and may capture the fixture or a test's locals. This body runs before
    // the host member is destroyed, so its teardown cannot call them.
    ~Documents() override { onWillSaveOrClose = onClick = onDeactivate = nullptr; }

    static std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    void edit(const std::function<void(PDEContent)>& change)
    {
        const PDPage page = PDDocAcquirePage(host.pdDoc(), 0);
        change(PDPageAcquirePDEContent(page));
        // Writes the changed content back to the page; without it the edit would be lost on
        // release.
        PDPageSetPDEContent(page);
        PDPageReleasePDEContent(page);
        PDPageRelease(page);
    }

    void append(const char* tag)
    {
        const PDEContainer container = PDEContainerCreate(ASAtomFromString(tag));
        edit([&](PDEContent content) { PDEContentAddElem(content, AFTER_LAST, container); });
        // The content holds its own reference once the element is added.
        PDERelease(container);
    }

    /// Leaves a draft on the page which the returned step turns into finished work.
    std::function<void()> startDraft()
    {
        // Only the returned step closes this operation. A test that drops the step leaves it open.
        AVDocBeginUndoOperation(host.document());
        append("Draft");
        // A hook may be called more than once, so isDone lets only the first call replace the
        // draft.
        return [this, isDone = false]() mutable {
            if (std::exchange(isDone, true))
                return;
            edit([](PDEContent content) { PDEContentRemoveElem(content, 0); });
            append("Finished");
            AVDocEndUndoOperation(host.document());
        };
    }

    const Path file = makePdf({{}, {}});
    TestHost host;
    host::Application& application = host.application();
};

} // namespace

TEST_F(Documents, AreAnnouncedAsTheyComeAndGo)
{
    const AVDoc first = host.open(file);
    AVAppSetActiveTool(&tool, true);
    // Activating the active tool again is not reported: one "activate" follows from two calls.
    AVAppSetActiveTool(&tool, true);
    EXPECT_THAT(takeEvents(), ElementsAre("4", "5", "activate"));

    // A failed opening leaves no trace in the events expected next.
    EXPECT_THROW(host.open(scratchFile("absent.pdf")), HostError);
    const AVDoc second = host.open(file);
    EXPECT_THAT(takeEvents(), ElementsAre("6", "4", "5"));
    // The second document has the default tool, yet no "deactivate" was logged; that comes only
    // when the first document closes.
    EXPECT_EQ(AVAppGetActiveTool(), AVAppGetDefaultTool());

    application.activate(application.documentOf(first));
    application.goToPage(1);
    application.zoomTo(2);
    // Setting the view to what it already is adds no event after those for the page and the zoom.
    AVDocSetViewDef(first, AVDocGetViewDef(first));
    EXPECT_THAT(takeEvents(), ElementsAre("6", "5", "14 flags 4", "14 flags 8"));

    host.close();
    EXPECT_THAT(takeEvents(), ElementsAre("32", "6", "deactivate", "8 inactive", "5"));
    EXPECT_EQ(AVAppGetActiveDoc(), second);
    EXPECT_THROW(AVDocGetPageView(first), HostError);
}

TEST_F(Documents, AreSavedWithTheToolsWorkFinished)
{
    // Each round finishes the draft at another moment of the save. Both have to come before the
    // file is written, or "Draft" would be found in it.
    for (std::function<void()>* whenToFinish : {&onWillSaveOrClose, &onDeactivate}) {
        host.open(file);
        AVAppSetActiveTool(&tool, true);
        *whenToFinish = startDraft();
        EXPECT_THAT(markedContentTags(host.save()), ElementsAre("Finished"));
        *whenToFinish = nullptr;
    }
}

TEST_F(Documents, AreNotSavedWithADraftOnThem)
{
    const std::string bytes = readFile(file);
    host.open(file);
    // The step is dropped, so the open undo operation is what makes the first save fail. It is
    // closed afterwards to give the next two refusals causes of their own.
    startDraft();
    EXPECT_THROW(application.save(file), HostError);

    AVDocEndUndoOperation(host.document());
    onWillSaveOrClose = [this] { AVDocRefuseSave(host.document()); };
    EXPECT_THROW(application.save(file), HostError);
    onWillSaveOrClose = [] { throw HostError("The marks are stuck."); };
    EXPECT_THROW(application.save(file), HostError);
    // Of the three refusals, only the exception from the hook brings up an alert.
    EXPECT_THAT(host.alerts(), ElementsAre("The marks are stuck."));
    EXPECT_EQ(readFile(file), bytes);
}

TEST_F(Documents, AskAboutTheChangesThatClosingItselfBringsAbout)
{
    const auto answering = [](UnsavedChanges answer) { return [=](const host::Document&) { return answer; }; };
    host.open(file);
    // Succeeds despite the answer KeepOpen, since nothing has changed.
    EXPECT_TRUE(application.close(answering(UnsavedChanges::KeepOpen)));

    host.open(file);
    // The change arises during closing, so the host has to look for changes after the
    // notification. The hook is cleared before the second attempt, which would otherwise append
    // another "Finished".
    onWillSaveOrClose = [this] { append("Finished"); };
    EXPECT_FALSE(application.closeAll(answering(UnsavedChanges::KeepOpen)));
    onWillSaveOrClose = nullptr;
    EXPECT_TRUE(application.closeAll(answering(UnsavedChanges::Save)));
    EXPECT_THAT(markedContentTags(file), ElementsAre("Finished"));
}

TEST_F(Documents, TakeNoCommandInAMouseLoopOrUnderAModalWindow)
{
    const AVUndoHandler handler;
    // Gives the host something to undo, so that undo() below is refused for the loop or the modal
    // window and not for want of an entry.
    AVUndoNew(host.open(file), &handler, nullptr);
    AVAppSetActiveTool(&tool, true);
    int rounds = 0;
    onClick = [&] {
        ++rounds;
        EXPECT_THROW(host.save(), HostError);
        EXPECT_THROW(host.close(), HostError);
        EXPECT_THROW(host.open(file), HostError);
        EXPECT_THROW(host.undo(), HostError);
        EXPECT_THROW(application.goToPage(1), HostError);
        // A nested drag must not call the hook again: the two rounds counted are the outer drag
        // and the direct call under the modal window.
        host.drag({{0, 0}});
    };
    host.drag({{0, 0}});
    AVAppBeginModal(nullptr);
    onClick();
    AVAppEndModal();
    EXPECT_EQ(rounds, 2);

    onClick = [] {
        AVSysSetCursor(AVSysGetStandardCursor(WAIT_CURSOR));
        // Not a HostError but a plain int. The host still has to catch it, show one alert, put the
        // arrow back and leave the mouse loop, so that close() works.
        throw -4;
    };
    host.drag({{0, 0}});
    EXPECT_THAT(host.alerts(), SizeIs(1));
    EXPECT_EQ(host.cursor().shape, host::Cursor::Shape::Arrow);
    EXPECT_TRUE(host.canUndo());
    host.close();
}
