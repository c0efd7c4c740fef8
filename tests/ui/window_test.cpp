// The real window without a plug-in, driven by the X server's own pointer and keyboard.

#include "command.h"
#include "pdffixture.h"
#include "picture.h"
#include "sdkhost.h"
#include "viewer.h"
#include "xdotool.h"

#include <future>
#include <gmock/gmock.h>

using namespace host::calls;
using namespace test;
using namespace testing;

namespace {

constexpr Rgb RED{255, 0, 0};
constexpr Rgb BLUE{0, 0, 255};
constexpr Rgb WHITE{255, 255, 255};

// The host takes plain functions, so what the tool does and sees is kept here.
std::function<void(AVPageView)> onClick;
std::vector<int> keys;

// The click callback calls onClick unchecked, and an empty std::function would throw, so the
// fixture sets it before any click.
AVToolRec tool{
    .keyDown =
        [](AVTool, int key, std::uint32_t) {
            keys.push_back(key);
            return true;
        },
    .click =
        [](AVTool, AVPageView view, int, int) {
            onClick(view);
            return true;
        },
};

// Each test gets a viewer with two pages: a red square on white, then a blue page. The first page
// is rotated and its media box starts at 50, 50, so a mapping that ignored either would miss the
// square.
class Window : public Test
{
protected:
    Window()
    {
        application.open(
            makePdf({{.content = "1 0 0 rg 100 100 100 100 re f", .mediaBox = "50 50 650 850", .rotate = 90},
                     {.content = "0 0 1 rg 0 0 600 800 re f"}}));
        AVAppRegisterTool(&tool);
        AVAppSetActiveTool(&tool, true);
        // These globals outlive a test, and the last test's callback may refer to locals that are
        // gone.
        onClick = [](AVPageView) {};
        keys.clear();
        viewer.waitUntilDrawn();
    }

    host::PageView& view() { return application.activeDocument()->view; }

    // Goes from page to canvas to root window, the coordinates that both xdotool and the screen
    // reading use.
    AVDevPoint onScreen(double x, double y)
    {
        const AVDevPoint position = canvas.positionOf({x, y});
        AVDevPoint root;
        canvas.get_window()->get_root_coords(position.x, position.y, root.x, root.y);
        return root;
    }

    /// What the screen shows at a point of the page.
    Rgb colorAt(double x, double y)
    {
        const AVDevPoint root = onScreen(x, y);
        // Reads from the root window, so the result is what is on display, whatever drew it.
        const auto pixel = Gdk::Pixbuf::create(Gdk::Window::get_default_root_window(), root.x, root.y, 1, 1);
        return {pixel->get_pixels()[0], pixel->get_pixels()[1], pixel->get_pixels()[2]};
    }

    // Takes a point of the page, unlike test::moveTo, which it hides and which takes a pixel of
    // the screen.
    std::string moveTo(double x, double y)
    {
        const AVDevPoint root = onScreen(x, y);
        return test::moveTo(root.x, root.y);
    }

    /// Has xdotool carry out the steps while the window takes its events.
    void perform(const std::string& steps)
    {
        // The command runs on another thread so that this one can go on handling the window's
        // events, looking every 2 ms whether it has ended.
        auto user = std::async(std::launch::async, xdotool, steps);
        while (user.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready)
            viewer.waitUntilDrawn();
        // Rethrows here what the command threw on its thread. The last wait then handles events
        // that came in after the loop's final turn.
        user.get();
        viewer.waitUntilDrawn();
    }

    // The order of these members matters: the viewer's callback writes to alerts, so alerts must
    // exist first, and the two references below are taken from the finished viewer.
    std::vector<std::string> alerts;
    host::ui::Viewer viewer{"absent.api", [this](const std::string& text) { alerts.push_back(text); }};
    host::Application& application = viewer.application();
    host::ui::PageCanvas& canvas = viewer.window().canvas();
};

} // namespace

TEST_F(Window, ShowsThePageAtAnyZoomThoughThePlugInIsMissing)
{
    EXPECT_THAT(alerts, ElementsAre(HasSubstr("absent.api")));
    for (const double zoom : {1.0, 64.0}) {
        application.zoomTo(zoom);
        canvas.scrollIntoView({200, 200});
        viewer.waitUntilDrawn();
        // The square's corner is at 200, 200. One pixel is 1 point at zoom 1 and 1/64 point at
        // zoom 64, so this reads the pixel just inside the corner and the next line the one just
        // outside.
        EXPECT_EQ(colorAt(200 - 1 / zoom, 200 - 1 / zoom), RED);
        EXPECT_EQ(colorAt(200, 200), WHITE);
    }

    // Ctrl+1 returns from zoom 64 to 1, and Page_Down goes to the second and last page, where
    // "Next Page" must be off.
    perform(moveTo(200, 200) + "key ctrl+1 key Page_Down");
    EXPECT_EQ(view().zoom(), 1);
    EXPECT_EQ(colorAt(300, 700), BLUE);
    EXPECT_FALSE(viewer.window().actionWidgets().findMenuItem("Next Page")->is_sensitive());
}

TEST_F(Window, ShowsContentThatIsSetBackWithoutBeingToldOfTheChange)
{
    EXPECT_EQ(colorAt(150, 150), RED);
    const PDPage page = PDDocAcquirePage(AVDocGetPDDoc(AVAppGetActiveDoc()), 0);
    PDPageSetPDEContent(page);
    // Removes the page's only element. Setting the content is the only sign of it that the host
    // gets, as no notification is sent.
    PDEContentRemoveElem(PDPageAcquirePDEContent(page), 0);
    PDPageSetPDEContent(page);
    PDPageReleasePDEContent(page);
    PDPageRelease(page);
    viewer.waitUntilDrawn();
    EXPECT_EQ(colorAt(150, 150), WHITE);
}

TEST_F(Window, ShowsDirectDrawingDuringADragAndErasesItOnRequest)
{
    bool wasClicked = false;
    // Runs while the button is held, from inside the wait at the end of the test.
    onClick = [&](AVPageView pageView) {
        const AVDevPoint at = view().toDevice(host::pdf::Point{300, 300});
        AVPageViewSetColor(pageView, {0, 0, fixedOne});
        AVPageViewDrawRect(pageView, {at.x, at.y, at.x + 2, at.y + 2});
        EXPECT_TRUE(AVSysMouseIsStillDown());
        // The drawing must reach the screen at once, before the click returns to the window's
        // loop.
        EXPECT_EQ(colorAt(300, 300), BLUE);

        // The release is sent from within the click, and polling goes on until the host has seen
        // it. Redrawing the page then wipes the blue square.
        xdotool("mouseup 1");
        while (AVSysMouseIsStillDown()) {
        }
        AVPageViewDrawNow(pageView);
        EXPECT_EQ(colorAt(300, 300), WHITE);
        wasClicked = true;
    };
    perform(moveTo(300, 300));
    xdotool("mousedown 1");
    viewer.waitUntilDrawn();
    // Without this the test would pass even if the callback, with all its checks, never ran.
    EXPECT_TRUE(wasClicked);
}

TEST_F(Window, GivesAToolEveryPositionOfADragAndRunsNothingElseMeanwhile)
{
    std::vector<ASFixedPoint> path;
    bool timerRan = false;
    onClick = [&](AVPageView pageView) {
        EXPECT_EQ(AVSysGetModifiers(), MODIFIER_SHIFT | MODIFIER_CONTROL);
        // Due at once, so it would fire in any ordinary turn of the main loop. It must wait until
        // the tool's loop is over.
        Glib::signal_timeout().connect_once([&] { timerRan = true; }, 0);
        // std::exchange stores the new position and gives the old one for comparison, so a pointer
        // at rest adds nothing to the path.
        for (AVDevPoint last = AVPageViewGetMousePosition(pageView); AVSysMouseIsStillDown();)
            if (const AVDevPoint now = AVPageViewGetMousePosition(pageView); std::exchange(last, now) != now)
                path.push_back(AVPageViewDevicePointToPage(pageView, now.x, now.y));
        EXPECT_FALSE(timerRan);
    };
    // Both modifiers are let go right after the press, yet the tool must still see them. The keys
    // sent during the drag must neither close the document nor turn the page, and the last move,
    // after the release, must not appear in the path.
    perform(moveTo(100, 100) + "keydown shift keydown ctrl mousedown 1 keyup ctrl keyup shift" + moveTo(400, 100) +
            moveTo(400, 400) + "sleep 0.2 key ctrl+w key Page_Down" + moveTo(-100, 400) + "mouseup 1" +
            moveTo(300, 300));

    const auto point = [](int x, int y) { return ASFixedPoint{x * fixedOne, y * fixedOne}; };
    EXPECT_THAT(path, ElementsAre(point(400, 100), point(400, 400), point(-100, 400)));
    EXPECT_TRUE(timerRan);
    ASSERT_EQ(AVAppGetNumDocs(), 1);
    EXPECT_EQ(view().pageNumber(), 0);
}

TEST_F(Window, FollowsALoneMoveAndEndsAMouseLoopWhoseReleaseWentToAMessageBox)
{
    AVDevPoint moved;
    onClick = [&](AVPageView pageView) {
        const AVDevPoint pressed = AVPageViewGetMousePosition(pageView);
        // One single step of 2 and 1 pixels from the press, which the next poll must already show.
        xdotool("mousemove 502 401");
        ASSERT_TRUE(AVSysMouseIsStillDown());
        const AVDevPoint polled = AVPageViewGetMousePosition(pageView);

        xdotool("mouseup 1");
        // Handles the release in the ordinary loop, as a message box's loop would. The polling
        // below must still end, though it did not take the release itself.
        viewer.waitUntilDrawn();
        while (AVSysMouseIsStillDown()) {
        }
        moved = {polled.x - pressed.x, polled.y - pressed.y};
    };
    xdotool("mousemove 500 400 mousedown 1");
    viewer.waitUntilDrawn();
    EXPECT_EQ(moved, (AVDevPoint{2, 1}));
}

TEST_F(Window, TakesTheKeyboardBackFromAFloatingWindowOnAClick)
{
    Gtk::Window floating;
    floating.set_transient_for(viewer.window());
    floating.show();
    viewer.waitUntilDrawn();
    floating.get_window()->focus(GDK_CURRENT_TIME);
    // The pointer is over the page, but that alone does not bring the key to the tool.
    perform(moveTo(600, 800) + "key Delete");
    ASSERT_THAT(keys, IsEmpty());

    // Performed apart from the key, so that the click has been handled before Delete is sent.
    perform("click 1");
    perform("key Delete");
    EXPECT_THAT(keys, ElementsAre(KEY_DELETE));
}

TEST_F(Window, OffersNoUndoWhileAnOperationIsOpen)
{
    // Static, because the handler takes a plain function, which cannot capture a local.
    static int undone = 0;
    static const AVUndoHandler handler{.undo = [](AVUndo) { return ++undone > 0; }};
    const host::ui::ActionWidgets& widgets = viewer.window().actionWidgets();
    const auto undoIsOffered = [&] {
        // Lets the window bring its menu and tool bar up to date before they are read.
        viewer.waitUntilDrawn();
        const bool inMenu = widgets.findMenuItem("Undo")->is_sensitive();
        EXPECT_EQ(widgets.findToolButton("Undo")->is_sensitive(), inMenu);
        return inMenu;
    };
    AVUndoNew(AVAppGetActiveDoc(), &handler, nullptr);
    EXPECT_TRUE(undoIsOffered());

    AVDocBeginUndoOperation(AVAppGetActiveDoc());
    EXPECT_FALSE(undoIsOffered());
    // The shortcut must be off as well as the menu item, and the entry made above must survive
    // until the operation ends.
    perform(moveTo(300, 300) + "key ctrl+z");
    EXPECT_EQ(undone, 0);

    AVDocEndUndoOperation(AVAppGetActiveDoc());
    EXPECT_TRUE(undoIsOffered());
    perform("key ctrl+z");
    EXPECT_EQ(undone, 1);
}

TEST_F(Window, ClosesOnlyWhenNoModalWindowIsUp)
{
    AVAppBeginModal(nullptr);
    viewer.window().close();
    viewer.waitUntilDrawn();
    EXPECT_EQ(AVAppGetNumDocs(), 1);

    AVAppEndModal();
    viewer.window().close();
    // Returns only when the window really closes; otherwise the test would hang here.
    viewer.run();
    EXPECT_EQ(AVAppGetNumDocs(), 0);
}

namespace {

/// The text of the notice that the window shows over the page, if any.
std::optional<std::string> noticeIn(Gtk::Widget& widget)
{
    // A hidden widget rules out all that it contains, so a notice in a hidden box does not count.
    if (!widget.is_visible())
        return std::nullopt;
    // Tested before Gtk::Container, since an info bar is a container too and would otherwise only
    // be searched for another bar.
    if (auto* notice = dynamic_cast<Gtk::InfoBar*>(&widget)) {
        std::string text;
        for (Gtk::Widget* part : dynamic_cast<Gtk::Container&>(*notice->get_content_area()).get_children())
            if (auto* label = dynamic_cast<Gtk::Label*>(part))
                text += label->get_text();
        return text;
    }
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget)) {
        for (Gtk::Widget* child : container->get_children())
            if (std::optional<std::string> text = noticeIn(*child))
                return text;
    }
    return std::nullopt;
}

} // namespace

TEST_F(Window, SaysWhyTheToolsAreOffForAFileThatForbidsChanges)
{
    // Stays open behind the encrypted file, so going back to it shows that the notice follows the
    // active document.
    host::Document& plain = *application.activeDocument();
    EXPECT_EQ(noticeIn(viewer.window()), std::nullopt);

    application.open(encrypted(makeOnePagePdf(""), "", "none"));
    viewer.waitUntilDrawn();
    EXPECT_THAT(noticeIn(viewer.window()), Optional(HasSubstr("forbids changes")));

    application.activate(plain);
    viewer.waitUntilDrawn();
    EXPECT_EQ(noticeIn(viewer.window()), std::nullopt);
}

TEST(Program, ExplainsItselfWithoutADisplay)
{
    const struct
    {
        const char* argument;
        int status;
        const char* text;
    } cases[] = {{"--help", 0, "Usage:"},
                 {"--version", 0, "quorvane-host 1."},
                 {"--nonsense", 2, "Usage:"},
                 {"some.pdf", 1, "display"}};
    // Help and version must work before a display is needed; only opening a file fails for want of
    // one. Output is read from stdout on success and from stderr on failure.
    for (const auto& [argument, status, text] : cases) {
        const CommandResult result = runCommand({"env", "-u", "DISPLAY", HOST_PROGRAM, argument});
        EXPECT_EQ(result.status, status) << argument;
        EXPECT_THAT(status == 0 ? result.output : result.errors, HasSubstr(text));
    }
}
