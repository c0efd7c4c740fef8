#pragma once

#include "documenttabs.h"
#include "hostactions.h"
#include "numberfield.h"
#include "pagecanvas.h"

#include <gtkmm/infobar.h>
#include <gtkmm/label.h>
#include <gtkmm/menubar.h>
#include <gtkmm/scrollbar.h>
#include <gtkmm/toolbar.h>

namespace host::ui {

/// The one window. Its widgets follow the application's state; it hides itself when the user quits.
class MainWindow : public Gtk::Window
{
public:
    explicit MainWindow(Application& application);
    ~MainWindow() override;

    /// Adds the application's extensible menus and toolbars. To be called once, when the plug-in has started.
    void addExtensionControls();

    PageCanvas& canvas() { return m_canvas; }
    /// Finds menu items and toolbar buttons.
    const ActionWidgets& actionWidgets() const { return m_widgets; }

    void refresh();
    /// Before the next frame is drawn.
    void refreshSoon();

private:
    bool on_delete_event(GdkEventAny* event) override;

    void layOut();
    void widenForToolBar();
    void buildMenus();
    void buildNavigationBar();
    void addHandTool();
    Gtk::MenuItem& extensionMenuItem(const std::string& title, const AVMenuRec& menu);
    Action actionOf(const Command& command);

    void onPageEntered(double number);
    void onZoomEntered(double percent);
    void onScrollbarMoved();
    void refreshFields(const Document* document);
    void refreshNotice(const Document* document);
    void refreshScrollbars(const Document* document);

    Application& m_application;
    HostActions m_actions{m_application, *this};
    ActionWidgets m_widgets{m_application};
    sigc::connection m_pendingRefresh;
    bool m_settingScrollbars = false;

    Gtk::MenuBar m_menuBar;
    Gtk::Toolbar m_navigationBar;
    Gtk::Toolbar m_toolBar;
    NumberField m_pageField{"Page", [this](double number) { onPageEntered(number); }};
    NumberField m_zoomField{"Zoom", [this](double percent) { onZoomEntered(percent); }};
    DocumentTabs m_tabs{m_application, [this] { m_widgets.trigger(m_actions.close); }};
    Gtk::InfoBar m_notice;
    Gtk::Label m_noticeText;
    PageCanvas m_canvas{m_application};
    Gtk::Scrollbar m_horizontalBar{Gtk::Adjustment::create(0, 0, 0), Gtk::ORIENTATION_HORIZONTAL};
    Gtk::Scrollbar m_verticalBar{Gtk::Adjustment::create(0, 0, 0), Gtk::ORIENTATION_VERTICAL};
};

} // namespace host::ui
