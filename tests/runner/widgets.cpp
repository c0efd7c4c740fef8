/*
 * Finds GTK widgets in the running program and gives them focus, clicks and keys. Searches descend
 * from a root through childrenOf, or start from GTK's list of top-level windows. handleEvents runs
 * the main loop until nothing is pending; pressKey and typeText do not call it, so effects that
 * are merely queued wait for the caller to do so.
 */
#include "widgets.h"

#include "script.h"

#include <algorithm>
#include <gdkmm/pixbuf.h>
#include <gdkmm/window.h>
#include <wx/app.h>

namespace scenario {
namespace {

GtkWindow* windowOf(GtkWidget* widget)
{
    return GTK_WINDOW(gtk_widget_get_toplevel(widget));
}

// Internal children are included. A submenu is no container child of its item and has to be added
// separately.
std::vector<GtkWidget*> childrenOf(GtkWidget* widget)
{
    std::vector<GtkWidget*> children;
    // GTK takes a plain C callback, so the lambda captures nothing and gets the list as user data.
    const auto append = [](GtkWidget* child, void* list) {
        static_cast<std::vector<GtkWidget*>*>(list)->push_back(child);
    };
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(GTK_CONTAINER(widget), append, &children);
    if (GtkWidget* submenu = GTK_IS_MENU_ITEM(widget) ? gtk_menu_item_get_submenu(GTK_MENU_ITEM(widget)) : nullptr)
        children.push_back(submenu);
    return children;
}

void sendKeyEvent(GdkWindow* window, GdkEventType type, unsigned keyValue)
{
    GdkDisplay* display = gdk_window_get_display(window);
    GdkEvent* event = gdk_event_new(type);
    // gdk_event_free drops a reference to the window, so the event needs one of its own.
    event->key.window = GDK_WINDOW(g_object_ref(window));
    event->key.keyval = keyValue;
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));

    // Key bindings go by the key itself, not by its meaning.
    GdkKeymapKey* keys = nullptr;
    // Without a matching key on the keyboard, the hardware code stays 0 and `keys` null, which
    // g_free accepts.
    int keyCount = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyValue, &keys, &keyCount))
        event->key.hardware_keycode = keys[0].keycode;
    g_free(keys);

    gtk_main_do_event(event);
    gdk_event_free(event);
}

} // namespace

// Goes depth first, a match before those below it; shownText relies on this order for the first
// label.
std::vector<GtkWidget*> widgetsOfType(GtkWidget* root, GType type)
{
    std::vector<GtkWidget*> found;
    if (G_TYPE_CHECK_INSTANCE_TYPE(root, type))
        found.push_back(root);
    for (GtkWidget* child : childrenOf(root))
        std::ranges::copy(widgetsOfType(child, type), std::back_inserter(found));
    return found;
}

std::vector<GtkWidget*> visibleWindows(GType type)
{
    std::vector<GtkWidget*> found;
    GList* windows = gtk_window_list_toplevels();
    for (const GList* entry = windows; entry; entry = entry->next)
        if (G_TYPE_CHECK_INSTANCE_TYPE(entry->data, type) && gtk_widget_get_visible(GTK_WIDGET(entry->data)))
            found.push_back(GTK_WIDGET(entry->data));
    // Frees the list alone; the windows belong to GTK.
    g_list_free(windows);
    return found;
}

std::string shownText(GtkWidget* widget)
{
    const std::vector<GtkWidget*> labels = widgetsOfType(widget, GTK_TYPE_LABEL);
    return labels.empty() ? "" : gtk_label_get_text(GTK_LABEL(labels.front()));
}

void handleEvents()
{
    // A user's every event is followed by idle time, in which the toolkit destroys windows and reports lost focus.
    wxWakeUpIdle();
    // Waits until the display has processed earlier requests, so that the events they cause are
    // there for the loop, which ends without blocking once nothing is due.
    gdk_display_sync(gdk_display_get_default());
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

void activateWindowOf(GtkWidget* widget)
{
    if (gtk_window_has_toplevel_focus(windowOf(widget)))
        return;
    // The focus arrives as an event from the display, hence the round of event handling after it.
    gdk_window_focus(gtk_widget_get_window(GTK_WIDGET(windowOf(widget))), GDK_CURRENT_TIME);
    handleEvents();
}

void focus(GtkWidget* widget)
{
    activateWindowOf(widget);
    gtk_widget_grab_focus(widget);
}

void dropFocus(GtkWidget* widget)
{
    gtk_window_set_focus(windowOf(widget), nullptr);
}

void clickButton(GtkWidget* button)
{
    focus(button);
    // Taking the focus from a field may have disabled the button.
    if (gtk_widget_is_sensitive(button))
        gtk_button_clicked(GTK_BUTTON(button));
}

void pressKey(GtkWidget* widget, unsigned keyValue)
{
    // The wrapper holds its own reference, because the key press may destroy the window, as Return
    // can in a dialog. The release is then left out.
    const Glib::RefPtr<Gdk::Window> window = Glib::wrap(gtk_widget_get_window(GTK_WIDGET(windowOf(widget))), true);
    sendKeyEvent(window->gobj(), GDK_KEY_PRESS, keyValue);
    if (window->is_visible())
        sendKeyEvent(window->gobj(), GDK_KEY_RELEASE, keyValue);
}

void typeText(GtkWidget* widget, const std::string& text)
{
    const Glib::ustring characters(text);
    // Checked before the first key, so invalid text types nothing at all.
    require(characters.validate(), "the text is not UTF-8");
    for (const gunichar character : characters)
        pressKey(widget, gdk_unicode_to_keyval(character));
}

void saveScreenshot(const std::string& file)
{
    const Glib::RefPtr<Gdk::Window> screen = Gdk::Window::get_default_root_window();
    try {
        // Takes the whole screen, not just the program's windows.
        Gdk::Pixbuf::create(screen, 0, 0, screen->get_width(), screen->get_height())->save(file, "png");
    } catch (const Glib::Error& error) {
        throw Failure(error.what());
    }
}

} // namespace scenario
