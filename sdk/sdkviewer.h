#pragma once

// The viewer: documents on screen, tools, menus, undo and notifications. These handles belong to the host.

#include "sdkbase.h"

#include <cstddef>

using AVDoc = struct AVDocRec*;
using AVPageView = struct AVPageViewRec*;
using AVToolBar = struct AVToolBarRec*;
using AVToolButton = struct AVToolButtonRec*;
using AVMenubar = struct AVMenubarRec*;
using AVMenu = struct AVMenuRec*;
using AVMenuItem = struct AVMenuItemRec*;
using AVCursor = struct AVCursorRec*;
using AVWindow = struct AVWindowRec*;
using AVUndo = struct AVUndoRec*;

/// A top-level window of the desktop's toolkit (a GtkWindow).
using NativeWindow = void*;

/// Device space: the pixels of a page view, from the top left of everything that can be scrolled to. Scrolling
/// does not change a page point's device position; zooming does.
struct AVDevPoint
{
    int x = 0;
    int y = 0;

    bool operator==(const AVDevPoint&) const = default;
};

struct AVDevRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// Red, green and blue from 0 to 1.
struct AVColor
{
    ASFixed red = 0;
    ASFixed green = 0;
    ASFixed blue = 0;
};

inline constexpr double MIN_ZOOM = 0.01;
inline constexpr double MAX_ZOOM = 64;

struct AVDocViewDef
{
    ASFixed zoom = fixedOne; ///< 1 is one pixel per point
    bool bringToFront = false;
};

/// Bits of AVSysGetModifiers.
inline constexpr std::uint32_t MODIFIER_SHIFT = 0x1;
inline constexpr std::uint32_t MODIFIER_CONTROL = 0x2;

inline constexpr int KEY_DELETE = 127;

/// Ids for AVSysGetStandardCursor.
inline constexpr int ARROW_CURSOR = 0;
inline constexpr int WAIT_CURSOR = 1112;

/// The position that appends to a menu or to the menubar.
inline constexpr int APPEND_TO_MENU = 9999;

enum class AVPreference
{
    AutomaticDisplayScale = 155, ///< non-zero when DisplayScale is not to be used
    DisplayScale = 156,          ///< percent
};

using AVTool = struct AVToolRec*;

/// A tool. The record belongs to whoever registers it and must outlive the host's use of it. Procedures may be
/// null. Those that return a bool say whether they handled the event; x and y are in device space.
struct AVToolRec
{
    std::size_t size = sizeof(AVToolRec);
    void (*activate)(AVTool tool, bool persistent) = nullptr;
    void (*deactivate)(AVTool tool) = nullptr;
    bool (*keyDown)(AVTool tool, int key, std::uint32_t modifiers) = nullptr;
    ASAtom (*getType)(AVTool tool) = nullptr;
    bool (*click)(AVTool tool, AVPageView pageView, int x, int y) = nullptr;
    bool (*adjustCursor)(AVTool tool, AVPageView pageView, int x, int y) = nullptr;
};

// Procedures of buttons and menu items. They get the client value that was set with them.
using AVExecuteProc = void (*)(std::intptr_t clientValue);
using AVComputeProc = bool (*)(std::intptr_t clientValue);

/// What the host needs to replay the entries of an undo list.
struct AVUndoHandler
{
    std::size_t size = sizeof(AVUndoHandler);
    const char* type = nullptr;
    bool (*canUndo)(AVUndo undo) = nullptr;
    bool (*undo)(AVUndo undo) = nullptr;
    bool (*canRedo)(AVUndo undo) = nullptr;
    bool (*redo)(AVUndo undo) = nullptr;
    /// Called once, when the entry leaves the list for good; its document is still open.
    void (*release)(AVUndo undo) = nullptr;
};

enum class AVNotification
{
    DocumentOpened = 4,      ///< the document is already the active one; DocumentActivated follows
    DocumentActivated = 5,   ///< the document is the active one
    DocumentDeactivated = 6, ///< the document is still the active one; also sent before it closes
    DocumentClosed = 8,      ///< the handle is dead and only good as a key
    PageViewChanged = 14,    ///< with PAGE_VIEW_* flags
    WillSaveOrClose = 32,    ///< the document is the active one; editing marks must leave its pages now
};

inline constexpr std::uint32_t PAGE_VIEW_PAGE_CHANGED = 0x04;
inline constexpr std::uint32_t PAGE_VIEW_ZOOM_CHANGED = 0x08;

using AVNotificationProc = void (*)(AVDoc document, std::uint32_t flags);
