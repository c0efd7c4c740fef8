/*
 * Keeps a strip of notebook tabs in step with the application's open documents and turns clicks on
 * it into document changes. A tab, its label and its document share one index, and refresh() adds
 * or drops tabs only at the end, then rewrites the titles that differ. A click goes through
 * activateDocument(), which changes the application and not the strip. A flag keeps the page
 * changes that refresh() itself causes from being taken for clicks.
 */
#include "documenttabs.h"

#include "dialogs.h"
#include "eventguard.h"

#include <gtkmm/box.h>
#include <gtkmm/button.h>

namespace host::ui {

Glib::ustring titleOf(const Document& document)
{
    return (document.pdf.isModified() ? "*" : "") + displayName(document.file);
}

DocumentTabs::DocumentTabs(Application& application, std::function<void()> closeActive)
    : m_application(application), m_closeActive(std::move(closeActive))
{
    set_scrollable();
    set_show_border(false);
    set_can_focus(false);
}

void DocumentTabs::refresh()
{
    const auto& documents = m_application.documents();
    m_refreshing = true;
    while (m_labels.size() < documents.size())
        appendTab();
    // Closing the first of three documents drops the third tab, and the titles move up by one
    // below, so the index held by each remaining close button stays right.
    for (; m_labels.size() > documents.size(); m_labels.pop_back())
        gtk_widget_destroy(get_nth_page(-1)->gobj());

    for (std::size_t index = 0; index < documents.size(); ++index) {
        // Glib::ustring compares by the locale's collation, where different names can count as
        // equal; raw() compares bytes.
        if (const Glib::ustring title = titleOf(*documents[index]); title.raw() != m_labels[index]->get_text().raw())
            m_labels[index]->set_text(title);
        if (documents[index].get() == m_application.activeDocument())
            set_current_page(static_cast<int>(index));
    }
    m_refreshing = false;
}

void DocumentTabs::on_switch_page(Gtk::Widget* page, guint index)
{
    Gtk::Notebook::on_switch_page(page, index);
    if (!m_refreshing)
        activateDocument(index);
}

void DocumentTabs::appendTab()
{
    constexpr int SPACING = 6;
    auto& button = *Gtk::make_managed<Gtk::Button>();
    button.set_image_from_icon_name("window-close-symbolic", Gtk::ICON_SIZE_MENU);
    button.set_relief(Gtk::RELIEF_NONE);
    button.set_can_focus(false);
    button.set_tooltip_text("Close");
    // The label is added further down, so the size is still this tab's own index.
    button.signal_clicked().connect([this, index = m_labels.size()] {
        if (activateDocument(index))
            m_closeActive();
    });

    auto& tab = *Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, SPACING);
    tab.add(*m_labels.emplace_back(Gtk::make_managed<Gtk::Label>()));
    tab.add(button);
    tab.show_all();

    // The pages are empty: all documents share one canvas.
    auto& page = *Gtk::make_managed<Gtk::Box>();
    page.show();
    append_page(page, tab);
}

bool DocumentTabs::activateDocument(std::size_t index)
{
    const bool isPossible = index < m_application.documents().size() && !m_application.isBusy();
    guarded(m_application, [&] {
        if (isPossible)
            m_application.activate(*m_application.documents()[index]);
    });
    return isPossible;
}

} // namespace host::ui
