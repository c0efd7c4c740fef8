#pragma once

#include "actionwidgets.h"

#include <gtkmm/window.h>

namespace host::ui {

/// The host's own commands. Their dialogs come up over the window, and quitting hides it.
struct HostActions
{
    HostActions(Application& application, Gtk::Window& window);

    Action open, save, saveAs, close, quit;
    Action undo, redo;
    Action firstPage, previousPage, nextPage, lastPage;
    Action zoomIn, zoomOut, actualSize, fitPage;
    Action hand;

private:
    void defineFileActions(Application& application, Gtk::Window& window);
    void definePageActions(Application& application);
    void defineZoomActions(Application& application);
};

/// Opens each file; one that cannot be opened gives an alert.
void openFiles(Application& application, const std::vector<std::string>& files);

} // namespace host::ui
