#pragma once

// The steps that put the plug-in into the host. Each is taken once, and none is ever taken back.

/// Creates the tools and their toolbar.
void createToolButtons();

/// Adds Help and About to the host's menus. A host that refuses them is left without, and the user is not told.
void setUpMenus();

/// From then on the tools and their windows follow the host's active document.
void registerNotifications();

/// Has every tool finish its work, and destroys the windows.
void closeToolWindows();
