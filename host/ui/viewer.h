#pragma once

#include "mainwindow.h"
#include "plugin.h"

#include <glibmm/main.h>

namespace host::ui {

/// The whole program: the toolkit, the application, its window on the screen and the plug-in.
class Viewer : private Frontend
{
public:
    /// Shows an alert and returns when it has been seen.
    using AlertHandler = std::function<void(const std::string& text)>;

    /// Raises HostError when there is no display. A module that cannot be loaded gives an alert, and a viewer
    /// without its tools. Without a handler, alerts are message boxes.
    explicit Viewer(const std::filesystem::path& module = PlugIn::bundledModule(), AlertHandler alertHandler = {});
    /// Closes the documents that are left, without saving, and unloads the plug-in.
    ~Viewer() override;

    /// Its commands are the window's, without file choosers and questions.
    Application& application() { return m_application; }
    MainWindow& window() { return m_window; }

    /// Runs the main loop until the user quits.
    void run();

    /// Handles the events that are due, and returns when the widgets and the page on the screen are up to date.
    void waitUntilDrawn();

private:
    struct Toolkit
    {
        Toolkit();
    };

    void alert(const std::string& text) override;
    void showCursor(const Cursor& cursor) override;
    void stateChanged() override;
    void drawNow() override;
    NativeWindow nativeWindow() override;
    void bringToFront() override;

    Toolkit m_toolkit;
    AlertHandler m_alertHandler;
    Application m_application{*this};
    MainWindow m_window{m_application};
    std::optional<PlugIn> m_plugIn;
};

} // namespace host::ui
