#pragma once

#include "sdk.h"

#include <map>

enum UCMCursorCode
{
    CURSOR_ADD_VERTEX = 0,
    CURSOR_DELETE_MARKS = 3,
    CURSOR_MARK_INSIDE = 7,
    CURSOR_MARK_OUTSIDE = 8,
    CURSOR_CLOSE_SHAPE = 14,
    CURSOR_OVER_OBJECT = 15,
    CURSOR_OVER_PAGE = 16,
    CURSOR_NOTHING_TO_PICK = 17,
    CURSOR_NOT_ALLOWED = 18,
    CURSOR_SPOT_AREA = 20,
    CURSOR_SPOT_CLOSE_AREA = 21,
    CURSOR_RESHAPE = 22,
    CURSOR_CONVERT_ANCHOR = 23,
    CURSOR_PEN = 24,
    CURSOR_ADD_ANCHOR = 25,
    CURSOR_DELETE_ANCHOR = 26,
    CURSOR_ARROW = 27, ///< the host's own
    CURSOR_BUSY = 28,  ///< the host's own
};

/// The plug-in's cursors, loaded once from the resource folder.
class UCMCursor
{
public:
    static UCMCursor& getInstance();

    /// A cursor whose picture is missing shows as the arrow.
    void setCursor(UCMCursorCode code) const;

private:
    UCMCursor();

    void loadCursors();
    static void setStandardCursor(UCMCursorCode code);
    AVCursor findCursor(UCMCursorCode code) const;

    std::map<int, AVCursor> m_cursorsByResource;
};
