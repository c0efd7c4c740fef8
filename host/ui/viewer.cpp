#include "viewer.h"

#include "dialogs.h"
#include "eventguard.h"

#include <clocale>
#include <gtk/gtk.h>
#include <gtkmm/main.h>

namespace host::ui {

Viewer::Toolkit::Toolkit()
{
    // GTK would warn of a locale that is not installed, but the display language does not depend on one.
    if (!std::setlocale(LC_ALL, ""))
        gtk_disable_setlocale();
    if (!gtk_init_check(nullptr, nullptr))
        throw HostError("The display cannot be opened.");
    Gtk::Main::init_gtkmm_internals();
}

Viewer::Viewer(const std::filesystem::path& module, AlertHandler alertHandler) : m_alertHandler(std::move(alertHandler))
{
    m_window.show();
    guarded(m_application, [&] { m_plugIn.emplace(m_application, module); });
    m_window.addExtensionControls();
}

Viewer::~Viewer()
{
    guarded(m_application, [this] { m_application.closeAll(); });
}

void Viewer::run()
{
    // Not gtk_main: the plug-in's toolkit would end it along with its first modal dialog.
    const Glib::RefPtr<Glib::MainLoop> loop = Glib::MainLoop::create();
    sigc::connection quitting = m_window.signal_hide().connect([&] { loop->quit(); });
    if (m_window.get_visible())
        loop->run();
    quitting.disconnect();
}

void Viewer::waitUntilDrawn()
{
    m_window.get_display()->sync();
    while (Glib::MainContext::get_default()->iteration(false)) {
    }
    m_window.refresh();
    m_window.check_resize();
    m_window.canvas().drawNow();
    m_window.get_display()->sync();
}

void Viewer::alert(const std::string& text)
{
    if (m_alertHandler)
        m_alertHandler(text);
    else
        showAlert(m_window, text);
}

void Viewer::showCursor(const Cursor& cursor)
{
    m_window.canvas().showCursor(cursor);
}

void Viewer::stateChanged()
{
    m_window.refreshSoon();
}

void Viewer::drawNow()
{
    m_window.canvas().drawNow();
}

NativeWindow Viewer::nativeWindow()
{
    return m_window.gobj();
}

void Viewer::bringToFront()
{
    m_window.present();
}

} // namespace host::ui
