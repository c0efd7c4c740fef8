// The program itself, driven by the X server's own pointer. Like a user, the test knows only what is on the screen.

#include "pdfchecks.h"
#include "pdffixture.h"
#include "plates.h"
#include "xdotool.h"

#include <gdkmm.h>
#include <glibmm/spawn.h>
#include <gmock/gmock.h>
#include <gtkmm/main.h>

#include <csignal>
#include <sys/wait.h>
#include <thread>

using namespace test;

namespace {

using Image = Glib::RefPtr<Gdk::Pixbuf>;

constexpr Rgb RED{255, 0, 0};

// Owns the child process, which the destructor also stops when the test leaves by an exception.
class RunningHost
{
public:
    explicit RunningHost(const Path& pdf)
    {
        const std::vector<std::string> command{HOST_PROGRAM, pdf};
        // GLib must not reap the child, or the destructor would have no process left to wait for.
        Glib::spawn_async(std::string(), command, Glib::SPAWN_DO_NOT_REAP_CHILD, Glib::SlotSpawnChildSetup(), &m_pid);
    }

    ~RunningHost()
    {
        // SIGKILL cannot be caught or ignored, so the wait that follows comes to an end; it also
        // clears the zombie.
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }

private:
    Glib::Pid m_pid = 0;
};

/// Gives what `look` gives as soon as that counts as true.
template <typename Look>
auto waitFor(const std::string& what, Look look)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        // The value itself goes back to the caller, so a look may give a bool or an optional.
        // Without a result in a minute, an exception names what was missing.
        if (auto seen = look())
            return seen;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    throw std::runtime_error("waited in vain for " + what);
}

Image screen()
{
    const auto root = Gdk::Window::get_default_root_window();
    return Gdk::Pixbuf::create(root, 0, 0, root->get_width(), root->get_height());
}

const std::uint8_t* pixelOf(const Image& image, int x, int y)
{
    return image->get_pixels() + y * image->get_rowstride() + x * image->get_n_channels();
}

Rgb colorOf(const Image& image, int x, int y)
{
    const std::uint8_t* pixel = pixelOf(image, x, y);
    return {pixel[0], pixel[1], pixel[2]};
}

bool showsAt(const Image& shown, const Image& picture, int left, int top)
{
    for (int y = 0; y < picture->get_height(); ++y) {
        for (int x = 0; x < picture->get_width(); ++x) {
            // Pixels that are not fully opaque mix with what lies behind them and are skipped. An
            // image without alpha has no fourth byte, so that is asked first.
            const bool isOpaque = !picture->get_has_alpha() || pixelOf(picture, x, y)[3] == 255;
            if (isOpaque && colorOf(picture, x, y) != colorOf(shown, left + x, top + y))
                return false;
        }
    }
    return true;
}

/// The middle of the first place at which the screen shows the picture.
std::optional<Gdk::Point> findOnScreen(const Image& picture)
{
    // One capture serves the whole search. A picture larger than the screen never gets compared
    // and gives nothing.
    const Image shown = screen();
    for (int top = 0; top + picture->get_height() <= shown->get_height(); ++top) {
        for (int left = 0; left + picture->get_width() <= shown->get_width(); ++left) {
            if (showsAt(shown, picture, left, top))
                return Gdk::Point(left + picture->get_width() / 2, top + picture->get_height() / 2);
        }
    }
    return std::nullopt;
}

Gdk::Point waitForPicture(const std::string& resource)
{
    const Image picture = Gdk::Pixbuf::create_from_file(RESOURCE_FOLDER "/" + resource);
    // waitFor() either returns an optional that holds a value or throws, so the result can be
    // dereferenced.
    return *waitFor(resource, [&] { return findOnScreen(picture); });
}

Gdk::Point waitForRedSquare(int side)
{
    const Image square = Gdk::Pixbuf::create(Gdk::COLORSPACE_RGB, false, 8, side, side);
    square->fill(0xff0000ff);
    return *waitFor("the page", [&] { return findOnScreen(square); });
}

void dragSquare(int x, int y, int reach)
{
    // Starts at the upper left corner and goes right, down, left and up. A reach of 80 makes 80
    // steps of 2 pixels per side, which is 160 pixels, so the last step ends at the start.
    std::string steps = moveTo(x - reach, y - reach) + "mousedown 1";
    for (const auto& [right, down] : {std::pair{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
        for (int step = 0; step < reach; ++step)
            steps +=
                " mousemove_relative -- " + std::to_string(2 * right) + " " + std::to_string(2 * down) + " sleep 0.002";
    }
    xdotool(steps + " mouseup 1");
}

} // namespace

TEST(RealPointer, DrawsAnAreaCreatesTheObjectAndSaves)
{
    constexpr int SIDE = 100;
    // The square reaches 50 pixels from its centre, so the drag passes 30 pixels outside it, still
    // on the page of 300.
    constexpr int REACH = 80;
    constexpr int MENU_TO_CREATE_BUTTON = 30;

    // Connects to the display that screen() reads, so it comes before the first wait.
    const Gtk::Main toolkit(nullptr, nullptr);
    const Path file = makePdf({{"1 0 0 rg 100 100 100 100 re f", "0 0 300 300"}});
    const RunningHost host(file);
    const Gdk::Point object = waitForRedSquare(SIDE);
    const int x = object.get_x();
    const int y = object.get_y();
    // This pixel, half-way down the left side of the drag, is white page until the area is drawn
    // over it.
    const auto showsArea = [&] { return colorOf(screen(), x - REACH, y) != Rgb{255, 255, 255}; };

    const Gdk::Point spotButton = waitForPicture("bitmaps/142.png");
    xdotool(moveTo(spotButton.get_x(), spotButton.get_y()) + "click 1");
    waitForPicture("Icon_menu_gray.png");
    // Moves the window 200 pixels to the right of the object's centre, clear of the page, whose
    // edge is at 150.
    xdotool("search --onlyvisible --name ^Specify.Spot$ windowmove --sync " + std::to_string(x + 2 * SIDE) + " 200");

    dragSquare(x, y, REACH);
    waitFor("the contour", [&] { return colorOf(screen(), x, y) != RED && showsArea(); });

    // Searched for again, because the window has moved since the first search.
    const Gdk::Point menuButton = waitForPicture("Icon_menu_gray.png");
    xdotool(moveTo(menuButton.get_x(), menuButton.get_y() + MENU_TO_CREATE_BUTTON) + "click 1");
    waitFor("the target area to go", [&] { return !showsArea(); });

    // A click beside the page gives the document the keyboard.
    xdotool(moveTo(x - 2 * SIDE, y) + "click 1 sleep 0.2 key ctrl+s");
    // The file starts without marked content, so the first tag shows that the save has reached it.
    waitFor("the saved file", [&] { return !markedContentTags(file).empty(); });
    EXPECT_THAT(markedContentTags(file), testing::ElementsAre("ZQJObject"));
    EXPECT_GE(Plates(file, 1, 144).overlap("Clear", rectangle(100, 100, 200, 200)), 0.96);
}
