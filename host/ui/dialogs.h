#pragma once

// The host's own modal dialogs.

#include "application.h"

#include <gtkmm/window.h>

namespace host::ui {

inline constexpr char PROGRAM_TITLE[] = "Quorvane";

/// The last part of the path, fit to be shown whatever its encoding.
Glib::ustring displayName(const std::filesystem::path& file);

void showAlert(Gtk::Window& parent, const std::string& text);

UnsavedChanges askAboutUnsavedChanges(Gtk::Window& parent, const Document& document);

// Both give nothing when the user cancels.
std::vector<std::string> chooseFilesToOpen(Gtk::Window& parent, const Document* current);
std::optional<std::filesystem::path> chooseFileToSave(Gtk::Window& parent, const Document& document);

} // namespace host::ui
