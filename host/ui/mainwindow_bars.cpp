// The window's menus and toolbars.

#include "handtool.h"
#include "mainwindow.h"

#include <gtkmm/separatormenuitem.h>
#include <gtkmm/separatortoolitem.h>

namespace host::ui {
namespace {

// Stands for a separator in the lists of actions given to addMenu.
constexpr const Action* SEPARATOR = nullptr;

constexpr std::string_view HAND_ICON = R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24">
  <path fill="#fff" stroke="#37414d" stroke-width="1.4" stroke-linejoin="round" stroke-linecap="round"
        d="M7.5 14V5.5a1.5 1.5 0 0 1 3 0V11V3.8a1.5 1.5 0 0 1 3 0V11V5a1.5 1.5 0 0 1 3 0v6.5V7.5a1.5 1.5 0 0 1 3 0V15
           c0 4-2.5 6.5-6 6.5c-3 0-4.5-1-6-3.2L3.8 13a1.5 1.5 0 0 1 2.3-1.8z"/>
</svg>)";

/// Null where the system reads no SVG.
Glib::RefPtr<Gdk::Pixbuf> handIcon()
{
    // The stream reads HAND_ICON in place without copying it. The text lasts as long as the
    // program, so no function to free it is given.
    GInputStream* stream = g_memory_input_stream_new_from_data(HAND_ICON.data(), HAND_ICON.size(), nullptr);
    GdkPixbuf* icon = gdk_pixbuf_new_from_stream(stream, nullptr, nullptr);
    g_object_unref(stream);
    // wrap() takes over the one reference that loading gave, and turns null into an empty pointer.
    return Glib::wrap(icon);
}

// The item and its menu are managed, so they are freed with the containers that hold them. With a
// mnemonic, an underscore in the title marks the access key; without one, it is shown as it
// stands.
Gtk::MenuItem& itemWithSubmenu(const std::string& title, bool hasMnemonic)
{
    auto& item = *Gtk::make_managed<Gtk::MenuItem>(title, hasMnemonic);
    item.set_submenu(*Gtk::make_managed<Gtk::Menu>());
    return item;
}

void addSeparator(Gtk::Toolbar& bar)
{
    bar.append(*Gtk::make_managed<Gtk::SeparatorToolItem>());
}

} // namespace

void MainWindow::buildMenus()
{
    const auto addMenu = [this](const char* title, std::initializer_list<const Action*> actions) {
        Gtk::MenuItem& item = itemWithSubmenu(title, true);
        for (const Action* action : actions)
            item.get_submenu()->append(action ? m_widgets.menuItem(*action)
                                              : *Gtk::make_managed<Gtk::SeparatorMenuItem>());
        m_menuBar.append(item);
    };
    const HostActions& all = m_actions;
    addMenu("_File", {&all.open, SEPARATOR, &all.save, &all.saveAs, SEPARATOR, &all.close, &all.quit});
    addMenu("_Edit", {&all.undo, &all.redo});
    addMenu("_View", {&all.zoomIn, &all.zoomOut, &all.actualSize, &all.fitPage, SEPARATOR, &all.firstPage,
                      &all.previousPage, &all.nextPage, &all.lastPage});
}

void MainWindow::buildNavigationBar()
{
    const auto addButton = [this](const Action& action, const char* iconName) {
        m_navigationBar.append(m_widgets.button(action, iconName));
    };
    m_navigationBar.set_toolbar_style(Gtk::TOOLBAR_ICONS);
    m_navigationBar.set_icon_size(Gtk::ICON_SIZE_SMALL_TOOLBAR);
    addButton(m_actions.open, "document-open-symbolic");
    addButton(m_actions.save, "document-save-symbolic");
    addSeparator(m_navigationBar);
    addButton(m_actions.undo, "edit-undo-symbolic");
    addButton(m_actions.redo, "edit-redo-symbolic");
    addSeparator(m_navigationBar);
    addButton(m_actions.previousPage, "go-previous-symbolic");
    // The number fields are members and not managed widgets, because refreshFields() writes to
    // them throughout the window's life.
    m_navigationBar.append(m_pageField);
    addButton(m_actions.nextPage, "go-next-symbolic");
    addSeparator(m_navigationBar);
    addButton(m_actions.zoomOut, "zoom-out-symbolic");
    m_navigationBar.append(m_zoomField);
    addButton(m_actions.zoomIn, "zoom-in-symbolic");
    addButton(m_actions.fitPage, "zoom-fit-best-symbolic");
}

// The hand comes first in the bar: this runs in the constructor, and addExtensionControls()
// appends its buttons later, each group after a separator.
void MainWindow::addHandTool()
{
    m_toolBar.set_toolbar_style(Gtk::TOOLBAR_BOTH_HORIZ);
    m_toolBar.append(m_widgets.toggleButton(m_actions.hand, handIcon(), [this] {
        return m_application.activeDocument() && m_application.activeTool() == handTool();
    }));
}

void MainWindow::addExtensionControls()
{
    for (const auto& menu : m_application.controls().menubar.menus)
        m_menuBar.append(extensionMenuItem(menu->title, *menu));

    for (const auto& toolBar : m_application.controls().toolBars.all()) {
        addSeparator(m_toolBar);
        for (const auto& button : toolBar->buttons) {
            // A file that cannot be read gives a null pixbuf and no exception, so the button is
            // still made, with an empty icon.
            const auto icon = Glib::wrap(gdk_pixbuf_new_from_file(button->icon.c_str(), nullptr));
            auto& widget = m_widgets.toggleButton(actionOf(*button), icon, [button] { return button->isMarked(); });
            widget.set_tooltip_text(button->helpText);
            m_toolBar.append(widget);
        }
    }
    // The constructor's show_all() ran before these widgets existed. They must be visible before
    // widenForToolBar() measures the bar, since hidden ones add nothing to its natural width.
    m_menuBar.show_all();
    m_toolBar.show_all();
    widenForToolBar();
    refresh();
}

// Builds the menu from the inside out, calling itself for each entry that has a submenu; such an
// entry only opens it, and its own command is not bound. An empty menu is greyed out here, once,
// and does not follow later changes to its items.
Gtk::MenuItem& MainWindow::extensionMenuItem(const std::string& title, const AVMenuRec& menu)
{
    Gtk::MenuItem& opener = itemWithSubmenu(title, false);
    opener.set_sensitive(!menu.items.empty());
    for (const auto& item : menu.items)
        opener.get_submenu()->append(item->submenu ? extensionMenuItem(item->label, *item->submenu)
                                                   : m_widgets.menuItem(actionOf(*item)));
    return opener;
}

Action MainWindow::actionOf(const Command& command)
{
    // Both functions refer to the command itself, so its enabled state is asked for afresh each
    // time, and the command must outlive the widgets made from this action. No shortcuts are
    // given.
    return {command.label, [this, &command] { m_application.execute(command); },
            [&command] { return command.isEnabled(); }};
}

} // namespace host::ui
