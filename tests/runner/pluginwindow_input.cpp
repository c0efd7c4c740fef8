// What a user does in a window of the plug-in.

#include "controlsearch.h"
#include "pluginwindow.h"
#include "script.h"
#include "widgets.h"

#include <glibmm/main.h>
#include <wx/bmpbuttn.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/slider.h>

namespace scenario {
namespace {

/// The control's GTK widget of that type, if a user can work it.
GtkWidget* usableWidget(wxWindow& control, GType type, const Label& label)
{
    // The GTK widget may lie inside the one that wxWidgets hands out, so it is searched for by
    // type and the first is taken. The checks go from kind to visibility to state, and the first
    // that fails gives the reason.
    const std::vector<GtkWidget*> widgets = widgetsOfType(control.GetHandle(), type);
    require(!widgets.empty(), label.quoted() + " is another kind of control");
    require(gtk_widget_is_visible(widgets.front()), label.quoted() + " is hidden");
    require(control.IsEnabled() && gtk_widget_is_sensitive(widgets.front()), label.quoted() + " is disabled");
    return widgets.front();
}

int indexOf(const std::vector<std::string>& entries, const std::string& name)
{
    // The name as written wins; its translation is tried next, so a script can name a translated
    // entry in English.
    auto entry = std::ranges::find(entries, name);
    if (entry == entries.end())
        entry = std::ranges::find(entries, translated(name));
    require(entry != entries.end(), "there is no entry " + inQuotes(name));
    return static_cast<int>(entry - entries.begin());
}

void replaceText(GtkWidget* entry, const std::string& text)
{
    require(gtk_editable_get_editable(GTK_EDITABLE(entry)), "the field is disabled");
    focus(entry);
    gtk_editable_select_region(GTK_EDITABLE(entry), 0, -1);
    // Typing over the selection replaces the old text. An empty text types nothing, so the
    // selection is deleted by key.
    if (text.empty())
        pressKey(entry, GDK_KEY_Delete);
    typeText(entry, text);
}

void pick(GtkWidget* combo, int index)
{
    focus(combo);
    gtk_combo_box_set_active(GTK_COMBO_BOX(combo), index);
}

/// Closes the menu that is up, by its item if it has that item.
bool chooseInOpenMenu(const Label& label)
{
    // GTK puts a popup menu into a window of its own, as that window's child.
    for (GtkWidget* window : visibleWindows(GTK_TYPE_WINDOW)) {
        GtkWidget* menu = gtk_bin_get_child(GTK_BIN(window));
        if (!GTK_IS_MENU(menu))
            continue;
        for (GtkWidget* item : widgetsOfType(menu, GTK_TYPE_MENU_ITEM)) {
            if (label.matches(shownText(item)) && gtk_widget_is_sensitive(item)) {
                gtk_menu_shell_activate_item(GTK_MENU_SHELL(menu), item, TRUE);
                return true;
            }
        }
        // Without the item the menu must still be closed, or the click in chooseInPopupMenu()
        // would not return.
        gtk_menu_shell_cancel(GTK_MENU_SHELL(menu));
    }
    return false;
}

bool isMenuButton(wxWindow& control)
{
    // The menu's button has no label to find it by, so it is told by its default name and its lack
    // of a tip.
    return isA<wxBitmapButton>(control) && control.GetName() == wxButtonNameStr && !control.GetToolTip();
}

} // namespace

void PlugInWindow::press(const Label& label)
{
    clickButton(usableWidget(button(label), GTK_TYPE_BUTTON, label));
}

void PlugInWindow::check(const Label& label, bool on)
{
    GtkWidget* box = usableWidget(button(label), GTK_TYPE_CHECK_BUTTON, label);
    // A click toggles, so a box that already has the wanted state is left alone.
    if (bool(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(box))) != on)
        clickButton(box);
}

void PlugInWindow::enter(const Label& label, const std::string& value)
{
    wxWindow& control = fieldAt(label);
    if (isA<wxSlider>(control))
        slide(label, Words(value).takeInteger());
    else if (isA<wxComboBox>(control))
        pick(usableWidget(control, GTK_TYPE_COMBO_BOX, label), indexOf(choicesOf(label), value));
    else
        replaceText(usableWidget(control, GTK_TYPE_ENTRY, label), value);
}

void PlugInWindow::slide(const Label& label, int value)
{
    // inputAt() is used, not fieldAt(), as the slider itself is to move and not the field beside
    // it.
    GtkWidget* slider = usableWidget(inputAt(label), GTK_TYPE_RANGE, label);
    focus(slider);
    gtk_range_set_value(GTK_RANGE(slider), value);
}

void PlugInWindow::leaveControl()
{
    dropFocus(m_window.GetHandle());
}

void PlugInWindow::pressKey(unsigned keyValue)
{
    activateWindowOf(m_window.GetHandle());
    // Qualified because the member of the same name hides the free function.
    scenario::pressKey(m_window.GetHandle(), keyValue);
}

void PlugInWindow::chooseInPopupMenu(const Label& label)
{
    wxWindow* opener = findControl(m_window, isMenuButton);
    require(opener, "there is no menu item " + label.quoted());
    GtkWidget* widget = usableWidget(*opener, GTK_TYPE_BUTTON, label);
    focus(widget);

    // The click returns only when the menu has closed again.
    bool chosen = false;
    // Runs in the menu's own main loop, while the click below is still waiting.
    sigc::connection choice = Glib::signal_idle().connect([&] {
        chosen = chooseInOpenMenu(label);
        return false;
    });
    gtk_button_clicked(GTK_BUTTON(widget));
    // If no menu came up, the idle call may still be pending, and it refers to locals of this
    // method.
    choice.disconnect();
    require(chosen, "there is no enabled menu item " + label.quoted());
}

void PlugInWindow::clickCloseBox()
{
    GdkEvent* event = gdk_event_new(GDK_DELETE);
    // gdk_event_free drops a reference to the window, so the event is given one of its own.
    event->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(m_window.GetHandle())));
    gtk_main_do_event(event);
    gdk_event_free(event);
}

void PlugInWindow::selectRows(const std::vector<std::string>& names)
{
    wxListCtrl& control = list();
    activateWindowOf(control.GetHandle());
    control.SetFocus();
    for (int row = 0; row < control.GetItemCount(); ++row)
        control.SetItemState(row, 0, wxLIST_STATE_SELECTED);
    // Each name also takes the focus, so it ends on the last one; activateRow() relies on that for
    // its Return key.
    for (const std::string& name : names) {
        constexpr long CLICKED = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
        control.SetItemState(indexOf(rows(), name), CLICKED, CLICKED);
    }
}

void PlugInWindow::activateRow(const std::string& name)
{
    selectRows({name});
    pressKey(GDK_KEY_Return);
}

} // namespace scenario
