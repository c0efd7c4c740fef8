/*
 * Builds menu items and tool buttons for actions, and lists them so that `refresh` can bring their
 * state up to date together. Their signals lead to `trigger`, which checks the action again at
 * that moment, so a widget that still looks enabled cannot run an action that no longer is. The
 * handlers hold `this`, so this object must outlive their use.
 */
#include "actionwidgets.h"

#include "eventguard.h"

#include <gtkmm/image.h>
#include <gtkmm/toggletoolbutton.h>

namespace host::ui {
namespace {

std::string shownLabel(const Action& action)
{
    std::string label = action.label;
    // Removes every underscore, so `_Save` becomes `Save`.
    std::erase(label, '_');
    return label;
}

} // namespace

Gtk::MenuItem& ActionWidgets::menuItem(const Action& action)
{
    auto& item = *Gtk::make_managed<Gtk::MenuItem>(action.label, true);
    for (const char* shortcut : action.shortcuts) {
        const Gtk::AccelKey key(shortcut);
        // Compares addresses, not text. The other shortcuts work too, but the menu does not show
        // them.
        const bool isShown = shortcut == action.shortcuts.front();
        item.add_accelerator("activate", m_shortcuts, key.get_key(), key.get_mod(),
                             isShown ? Gtk::ACCEL_VISIBLE : Gtk::AccelFlags{});
    }
    item.signal_activate().connect([this, action] { trigger(action); });
    m_bindings.push_back({&item, action});
    return item;
}

Gtk::ToolButton& ActionWidgets::button(const Action& action, const char* iconName)
{
    auto& button = *Gtk::make_managed<Gtk::ToolButton>();
    button.set_icon_name(iconName);
    return bindButton(button, action, {});
}

Gtk::ToolButton& ActionWidgets::toggleButton(const Action& action, const Glib::RefPtr<Gdk::Pixbuf>& icon,
                                             std::function<bool()> isMarked)
{
    auto& button = *Gtk::make_managed<Gtk::ToggleToolButton>();
    if (icon)
        button.set_icon_widget(*Gtk::make_managed<Gtk::Image>(icon));
    // On a toolbar that sets text beside icons, only important items show their label.
    button.set_is_important();
    return bindButton(button, action, std::move(isMarked));
}

Gtk::ToolButton& ActionWidgets::bindButton(Gtk::ToolButton& button, const Action& action,
                                           std::function<bool()> isMarked)
{
    button.set_label(shownLabel(action));
    button.set_tooltip_text(shownLabel(action));
    button.set_homogeneous(false);
    button.signal_clicked().connect([this, action] { trigger(action); });
    m_bindings.push_back({&button, action, std::move(isMarked)});
    return button;
}

bool ActionWidgets::isAvailable(const Action& action) const
{
    // Busy is asked first, so `isEnabled` is not called while the application is at work.
    return !m_application.isBusy() && action.isEnabled();
}

void ActionWidgets::trigger(const Action& action)
{
    // Setting the state of a toggle button clicks it.
    if (m_refreshing)
        return;
    // The check is inside the guard too, so a failure of `isEnabled` is handled like one of `run`.
    guarded(m_application, [&] {
        if (isAvailable(action))
            action.run();
    });
}

void ActionWidgets::refresh()
{
    m_refreshing = true;
    for (const auto& [widget, action, isMarked] : m_bindings) {
        widget->set_sensitive(isAvailable(action));
        // Only `toggleButton` passes such a function on, which is what makes the cast valid.
        if (isMarked)
            static_cast<Gtk::ToggleToolButton*>(widget)->set_active(isMarked());
    }
    m_refreshing = false;
}

template <typename Widget>
Widget* ActionWidgets::find(const std::string& label) const
{
    // The first match wins, so of two widgets with one label the older is found. The cast skips
    // other kinds of widget, so a menu item and a button may share a label.
    for (const Binding& binding : m_bindings)
        if (auto* widget = dynamic_cast<Widget*>(binding.widget); widget && shownLabel(binding.action) == label)
            return widget;
    return nullptr;
}

Gtk::MenuItem* ActionWidgets::findMenuItem(const std::string& label) const
{
    return find<Gtk::MenuItem>(label);
}

Gtk::ToolButton* ActionWidgets::findToolButton(const std::string& label) const
{
    return find<Gtk::ToolButton>(label);
}

} // namespace host::ui
