// The window's layout, and how it follows the application.

#include "mainwindow.h"

#include "dialogs.h"
#include "eventguard.h"

#include <gdkmm/monitor.h>
#include <glibmm/main.h>
#include <gtkmm/grid.h>

namespace host::ui {
namespace {

constexpr Size PREFERRED_SIZE{1200, 1050};
constexpr double PERCENT = 100;

// The wanted size, cut to the first monitor's work area less some height for the window's
// decoration: on 1920 by 1080, a height of 1050 becomes 1020.
Size fittedToScreen(Size wanted)
{
    constexpr int ROOM_FOR_DECORATION = 60;
    const auto monitor = Gdk::Display::get_default()->get_monitor(0);
    if (!monitor)
        return wanted;
    Gdk::Rectangle screen;
    monitor->get_workarea(screen);
    return {std::min(wanted.width, screen.get_width()),
            std::min(wanted.height, screen.get_height() - ROOM_FOR_DECORATION)};
}

void setRange(Gtk::Scrollbar& bar, int start, int end, int extent)
{
    // A bar that is not needed keeps its room, so that zooming never changes the size of the view.
    bar.set_opacity(extent > end - start ? 1 : 0);
    // The range is stretched to hold the visible part even where that lies outside the extent, or
    // the adjustment would clamp the value. With start -100, end 700 and extent 600 it runs from
    // -100 to 700, which is just the visible part, so the bar cannot move.
    bar.get_adjustment()->configure(start, std::min(start, 0), std::max(end, extent), SCROLL_STEP, end - start,
                                    end - start);
}

} // namespace

MainWindow::MainWindow(Application& application) : m_application(application)
{
    const Size size = fittedToScreen(PREFERRED_SIZE);
    set_default_size(size.width, size.height);
    set_icon_name("x-office-document");
    add_accel_group(m_widgets.shortcuts());

    buildMenus();
    buildNavigationBar();
    addHandTool();
    layOut();
    for (Gtk::Scrollbar* bar : {&m_horizontalBar, &m_verticalBar})
        bar->signal_value_changed().connect(sigc::mem_fun(*this, &MainWindow::onScrollbarMoved));
    m_canvas.grab_focus();
    refresh();
}

MainWindow::~MainWindow()
{
    // The idle handler holds this window's address and must not run once it is gone.
    m_pendingRefresh.disconnect();
}

void MainWindow::layOut()
{
    m_noticeText.set_line_wrap();
    m_noticeText.set_xalign(0);
    dynamic_cast<Gtk::Container&>(*m_notice.get_content_area()).add(m_noticeText);
    m_notice.set_message_type(Gtk::MESSAGE_INFO);
    // The grid's show_all() then passes over the notice, which refreshNotice() shows when needed.
    // It passes over the children too, so the text is shown on its own.
    m_notice.set_no_show_all();
    m_noticeText.show();

    auto& grid = *Gtk::make_managed<Gtk::Grid>();
    int row = 0;
    for (Gtk::Widget* bar :
         std::initializer_list<Gtk::Widget*>{&m_menuBar, &m_navigationBar, &m_toolBar, &m_tabs, &m_notice})
        grid.attach(*bar, 0, row++, 2, 1);
    grid.attach(m_canvas, 0, row);
    grid.attach(m_verticalBar, 1, row);
    grid.attach(m_horizontalBar, 0, row + 1);
    grid.show_all();
    add(grid);
}

// The tools' labels are longer in some languages than in others.
void MainWindow::widenForToolBar()
{
    int minimum = 0;
    int natural = 0;
    m_toolBar.get_preferred_width(minimum, natural);
    // The window is only ever widened, and no further than the screen: a natural width of 1500 on
    // a work area 1366 wide gives 1366.
    if (const Size size = fittedToScreen({natural, PREFERRED_SIZE.height}); size.width > get_width())
        resize(size.width, size.height);

    // Where the screen is too narrow, the arrow to the remaining tools appears only with a second layout.
    check_resize();
    m_toolBar.queue_resize();
}

// Closing the window takes the same way as the quit command. Returning true keeps the toolkit from
// destroying the window, so it stays open when quitting is cancelled.
bool MainWindow::on_delete_event(GdkEventAny*)
{
    m_widgets.trigger(m_actions.quit);
    return true;
}

void MainWindow::onPageEntered(double number)
{
    m_canvas.grab_focus();
    guarded(m_application, [&] {
        // The field counts pages from 1, the application from 0. Clamping comes before the cast,
        // which is undefined for a double too big for an int: 12 in a file of 10 pages becomes 10,
        // then index 9.
        if (const Document* document = m_application.activeDocument())
            m_application.goToPage(static_cast<int>(std::clamp<double>(number, 1, document->pdf.pageCount())) - 1);
    });
}

void MainWindow::onZoomEntered(double percent)
{
    m_canvas.grab_focus();
    guarded(m_application, [&] { m_application.zoomTo(percent / PERCENT); });
}

void MainWindow::onScrollbarMoved()
{
    // refreshScrollbars() sets one bar after the other. Without the flag, setting the first could
    // scroll the view to its new value and the second bar's old one.
    if (Document* document = m_application.activeDocument(); document && !m_settingScrollbars)
        document->view.scrollTo({int(m_horizontalBar.get_value()), int(m_verticalBar.get_value())});
}

void MainWindow::refreshSoon()
{
    if (m_pendingRefresh.connected())
        return;
    // Further calls before this handler runs add nothing, so many changes cost one refresh. The
    // priority puts it ahead of the toolkit's own resizing and redrawing, and returning false ends
    // it after one run.
    m_pendingRefresh = Glib::signal_idle().connect(
        [this] {
            refresh();
            return false;
        },
        Glib::PRIORITY_HIGH_IDLE);
}

void MainWindow::refresh()
{
    m_pendingRefresh.disconnect();
    const Document* document = m_application.activeDocument();
    const Glib::ustring title = document ? titleOf(*document) + " - " + PROGRAM_TITLE : PROGRAM_TITLE;
    if (title.raw() != get_title().raw())
        set_title(title);
    m_widgets.refresh();
    m_tabs.refresh();
    refreshNotice(document);
    refreshFields(document);
    refreshScrollbars(document);
    m_canvas.refresh();
}

void MainWindow::refreshFields(const Document* document)
{
    if (document) {
        m_pageField.display(document->view.pageNumber() + 1, "of " + std::to_string(document->pdf.pageCount()));
        m_zoomField.display(std::lround(document->view.zoom() * PERCENT), "%");
    } else {
        m_pageField.display(std::nullopt, "");
        m_zoomField.display(std::nullopt, "%");
    }
}

// Without a word, tools that are greyed out look like a fault of the program.
void MainWindow::refreshNotice(const Document* document)
{
    const bool forbidsChanges = document && !document->pdf.allowsChanges();
    if (forbidsChanges)
        m_noticeText.set_text("This file forbids changes, so the tools that would change it are off. It can still be "
                              "viewed and saved as it is.");
    m_notice.set_visible(forbidsChanges);
}

void MainWindow::refreshScrollbars(const Document* document)
{
    // Without a document, a visible part of one pixel over an empty extent makes setRange() hide
    // both bars.
    const AVDevRect aperture = document ? document->view.aperture() : AVDevRect{0, 0, 1, 1};
    const Size extent = document ? document->view.extent() : Size{};
    m_settingScrollbars = true;
    setRange(m_horizontalBar, aperture.left, aperture.right, extent.width);
    setRange(m_verticalBar, aperture.top, aperture.bottom, extent.height);
    m_settingScrollbars = false;
}

} // namespace host::ui
