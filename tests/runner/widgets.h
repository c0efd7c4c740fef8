#pragma once

// Input is given to GTK's own widgets, so that the plug-in's toolkit raises the events that it raises for a user.

#include <gtk/gtk.h>
#include <string>
#include <vector>

namespace scenario {

/// The widgets of that type at or below `root`, inner parts and submenus included.
std::vector<GtkWidget*> widgetsOfType(GtkWidget* root, GType type);

/// The top-level windows of that type that are on the screen.
std::vector<GtkWidget*> visibleWindows(GType type);

/// What a button or a menu item shows, without the mark of its mnemonic.
std::string shownText(GtkWidget* widget);

/// Handles what the display has sent and what is due in the main loop.
void handleEvents();

/// Gives the widget's window the keyboard, as a window manager does at a click.
void activateWindowOf(GtkWidget* widget);
void focus(GtkWidget* widget);
/// The widget that has the focus in this one's window loses it.
void dropFocus(GtkWidget* widget);

void clickButton(GtkWidget* button);

// These go to whatever has the focus in the widget's window.
void pressKey(GtkWidget* widget, unsigned keyValue);
void typeText(GtkWidget* widget, const std::string& text);

void saveScreenshot(const std::string& file);

} // namespace scenario
