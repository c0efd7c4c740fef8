#pragma once

#include "application.h"
#include "files.h"
#include "sdk.h"

#include <gtest/gtest.h>

namespace test {

inline ASFixedPoint fixedPoint(double x, double y)
{
    return {FloatToASFixed(x), FloatToASFixed(y)};
}

/// The real host without a window. While one exists (one at a time), the calls of sdk.h work as in a plug-in.
/// Documents still open at its end are closed, so declare it before whatever holds their handles.
class TestHost : private host::Frontend
{
public:
    TestHost();
    /// Opens the file too.
    explicit TestHost(const Path& pdf);
    ~TestHost() override;

    /// For the user's other commands and input.
    host::Application& application() { return m_application; }

    /// The file becomes the active document, on its first page at 100 %.
    virtual AVDoc open(const Path& pdf);
    /// Saves the active document into a new scratch file.
    Path save();
    /// Discards unsaved changes.
    void close() { m_application.close(); }

    // Of the active document.
    AVDoc document() const { return m_application.activeDocument(); }
    PDDoc pdDoc() const { return AVDocGetPDDoc(document()); }
    AVPageView pageView() const { return AVDocGetPageView(document()); }
    /// Where a point of the page on view is in device space.
    AVDevPoint toDevice(double x, double y) const;

    bool canUndo() const { return m_application.canUndo(); }
    bool canRedo() const { return m_application.canRedo(); }
    /// These throw when the command is disabled or a handler fails.
    void undo();
    void redo();

    /// Presses on the first position and gives the tool's mouse loop one of the others at each poll.
    void drag(const std::vector<AVDevPoint>& positions, std::uint32_t modifiers = 0);

    const std::vector<std::string>& alerts() const { return m_alerts; }
    const host::Cursor& cursor() const { return m_cursor; }

    /// In no document is a page or content acquired or an undo or view operation open.
    testing::AssertionResult holdsNothing() const;

private:
    void alert(const std::string& text) override { m_alerts.push_back(text); }
    void showCursor(const host::Cursor& cursor) override { m_cursor = cursor; }
    void stateChanged() override {}
    void drawNow() override {}
    NativeWindow nativeWindow() override { return nullptr; }
    void bringToFront() override {}

    void runWithoutAlert(void (host::Application::*command)());

    std::vector<std::string> m_alerts;
    host::Cursor m_cursor;
    host::Application m_application{*this};
};

} // namespace test
