#pragma once

#include "application.h"

#include <gtkmm/label.h>
#include <gtkmm/notebook.h>

namespace host::ui {

/// The file's name, marked when there are unsaved changes.
Glib::ustring titleOf(const Document& document);

/// A strip with one tab for each open document. Choosing a tab activates its document.
class DocumentTabs : public Gtk::Notebook
{
public:
    /// `closeActive` is called when a tab's button has made its document the active one.
    DocumentTabs(Application& application, std::function<void()> closeActive);

    void refresh();

private:
    void on_switch_page(Gtk::Widget* page, guint index) override;

    void appendTab();
    bool activateDocument(std::size_t index);

    Application& m_application;
    std::function<void()> m_closeActive;
    std::vector<Gtk::Label*> m_labels;
    bool m_refreshing = false;
};

} // namespace host::ui
