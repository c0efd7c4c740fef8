#pragma once

#include "application.h"

#include <gtkmm/accelgroup.h>
#include <gtkmm/menu.h>
#include <gtkmm/toolbutton.h>

namespace host::ui {

/// Something that the user can choose in a menu or on a toolbar.
struct Action
{
    std::string label; ///< in a menu, an underscore marks the mnemonic
    std::function<void()> run;
    std::function<bool()> isEnabled;
    std::vector<const char*> shortcuts = {}; ///< such as "<Control>s"; the menu shows the first
};

/// Makes the widgets of actions and keeps them in step. No action runs while the application is busy.
/// The widgets are managed: the container to which they are added owns them.
class ActionWidgets
{
public:
    explicit ActionWidgets(Application& application) : m_application(application) {}

    Gtk::MenuItem& menuItem(const Action& action);
    /// Shows the theme's icon of that name, with the label as its tip.
    Gtk::ToolButton& button(const Action& action, const char* iconName);
    /// Shows the icon, if any, and the label, and looks pressed while `isMarked` says so.
    Gtk::ToolButton& toggleButton(const Action& action, const Glib::RefPtr<Gdk::Pixbuf>& icon,
                                  std::function<bool()> isMarked);

    /// For the window to add.
    const Glib::RefPtr<Gtk::AccelGroup>& shortcuts() const { return m_shortcuts; }

    /// Runs the action if it is enabled, and shows its failure.
    void trigger(const Action& action);
    void refresh();

    // By the label as it is shown, null on a miss. Items that only open a submenu are not found.
    Gtk::MenuItem* findMenuItem(const std::string& label) const;
    Gtk::ToolButton* findToolButton(const std::string& label) const;

private:
    struct Binding
    {
        Gtk::Widget* widget;
        Action action;
        std::function<bool()> isMarked = {};
    };

    Gtk::ToolButton& bindButton(Gtk::ToolButton& button, const Action& action, std::function<bool()> isMarked);
    bool isAvailable(const Action& action) const;
    template <typename Widget>
    Widget* find(const std::string& label) const;

    Application& m_application;
    Glib::RefPtr<Gtk::AccelGroup> m_shortcuts = Gtk::AccelGroup::create();
    std::vector<Binding> m_bindings;
    bool m_refreshing = false;
};

} // namespace host::ui
