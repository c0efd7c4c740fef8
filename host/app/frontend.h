#pragma once

#include "sdkviewer.h"

#include <filesystem>
#include <string>

struct AVCursorRec
{
    enum class Shape
    {
        Arrow,
        Wait,
        OpenHand,
        ClosedHand,
        Picture,
    };

    Shape shape = Shape::Arrow;
    std::filesystem::path picture = {};
    AVDevPoint hotspot = {};

    bool operator==(const AVCursorRec&) const = default;
};

namespace host {

using Cursor = AVCursorRec;

/// All that the application needs of a screen.
class Frontend
{
public:
    virtual ~Frontend() = default;

    /// Shows the text and waits for OK.
    virtual void alert(const std::string& text) = 0;
    virtual void showCursor(const Cursor& cursor) = 0;

    /// Documents, commands or the view may look different now. Called often; it should only take note.
    virtual void stateChanged() = 0;
    /// Puts the active document's view on the screen without running the main loop.
    virtual void drawNow() = 0;

    virtual NativeWindow nativeWindow() = 0;
    virtual void bringToFront() = 0;
};

} // namespace host
