/*
 * Runs the modal dialogs for alerts, unsaved changes and the choice of files, and turns the user's
 * response into a plain result. Each dialog is a local variable, so it goes away when its function
 * returns. Dismissing one counts as cancelling.
 */
#include "dialogs.h"

#include <glibmm/convert.h>
#include <glibmm/utility.h>
#include <gtkmm/filechooserdialog.h>
#include <gtkmm/messagedialog.h>

namespace host::ui {
namespace {

class PdfChooser : public Gtk::FileChooserDialog
{
public:
    PdfChooser(Gtk::Window& parent, const char* title, Gtk::FileChooserAction action, const char* acceptLabel)
        : Gtk::FileChooserDialog(parent, title, action)
    {
        add_button("_Cancel", Gtk::RESPONSE_CANCEL);
        add_button(acceptLabel, Gtk::RESPONSE_ACCEPT);
        set_default_response(Gtk::RESPONSE_ACCEPT);
        // File patterns heed case, so the brackets are needed to let `.PDF` through as well.
        addFilter("PDF documents", "*.[pP][dD][fF]");
        addFilter("All files", "*");
    }

private:
    void addFilter(const char* name, const char* pattern)
    {
        const auto filter = Gtk::FileFilter::create();
        filter->set_name(name);
        filter->add_pattern(pattern);
        add_filter(filter);
    }
};

} // namespace

Glib::ustring displayName(const std::filesystem::path& file)
{
    // Meant for reading only: the conversion to UTF-8 may lose bytes, so the result need not lead
    // back to the file.
    return Glib::filename_display_basename(file);
}

void showAlert(Gtk::Window& parent, const std::string& text)
{
    // File names in a text need not be UTF-8.
    const std::string valid = Glib::convert_return_gchar_ptr_to_stdstring(g_utf8_make_valid(text.c_str(), -1));
    const std::size_t lineEnd = valid.find('\n');
    // The first line becomes the heading and the rest the smaller text below it. Without a line
    // break, `substr` takes the whole text. The first `false` turns markup off, so `<` and `&`
    // appear as they are.
    Gtk::MessageDialog dialog(parent, valid.substr(0, lineEnd), false, Gtk::MESSAGE_WARNING, Gtk::BUTTONS_OK, true);
    if (lineEnd != std::string::npos)
        dialog.set_secondary_text(valid.substr(lineEnd + 1));
    dialog.set_title(PROGRAM_TITLE);
    dialog.run();
}

UnsavedChanges askAboutUnsavedChanges(Gtk::Window& parent, const Document& document)
{
    Gtk::MessageDialog dialog(parent, "Save the changes to “" + displayName(document.file) + "” before closing?", false,
                              Gtk::MESSAGE_QUESTION, Gtk::BUTTONS_NONE, true);
    dialog.set_title(PROGRAM_TITLE);
    dialog.set_secondary_text("Changes that are not saved will be lost.");
    dialog.add_button("Close _without Saving", Gtk::RESPONSE_NO);
    dialog.add_button("_Cancel", Gtk::RESPONSE_CANCEL);
    dialog.add_button("_Save", Gtk::RESPONSE_YES);
    dialog.set_default_response(Gtk::RESPONSE_YES);
    switch (dialog.run()) {
    case Gtk::RESPONSE_YES:
        return UnsavedChanges::Save;
    case Gtk::RESPONSE_NO:
        return UnsavedChanges::Discard;
    // Escape and closing the window end up here along with Cancel, so neither discards changes.
    default:
        return UnsavedChanges::KeepOpen;
    }
}

std::vector<std::string> chooseFilesToOpen(Gtk::Window& parent, const Document* current)
{
    PdfChooser chooser(parent, "Open", Gtk::FILE_CHOOSER_ACTION_OPEN, "_Open");
    chooser.set_select_multiple();
    // Without a document, the toolkit picks the starting folder.
    if (current)
        chooser.set_current_folder(current->file.parent_path());
    return chooser.run() == Gtk::RESPONSE_ACCEPT ? chooser.get_filenames() : std::vector<std::string>{};
}

std::optional<std::filesystem::path> chooseFileToSave(Gtk::Window& parent, const Document& document)
{
    PdfChooser chooser(parent, "Save As", Gtk::FILE_CHOOSER_ACTION_SAVE, "_Save");
    // The toolkit asks before it accepts an existing file, so a returned path may be one that the
    // user agreed to overwrite.
    chooser.set_do_overwrite_confirmation();
    chooser.set_current_folder(document.file.parent_path());
    // This takes a bare name, not a path, so the folder is set separately.
    chooser.set_current_name(displayName(document.file));
    if (chooser.run() != Gtk::RESPONSE_ACCEPT)
        return std::nullopt;
    return chooser.get_filename();
}

} // namespace host::ui
