#pragma once

// The toolbars and menus that plug-ins add to, as plain data. The window builds its widgets from them.

#include "references.h"
#include "sdkviewer.h"

#include <filesystem>
#include <string>

namespace host {

/// A procedure of a plug-in with the value that it wants to be given.
template <typename Proc>
struct Callback
{
    Proc proc = nullptr;
    std::intptr_t clientValue = 0;
};

/// What a button and a menu item have in common.
struct Command
{
    std::string label;
    Callback<AVExecuteProc> execute;
    Callback<AVComputeProc> computeEnabled;
    Callback<AVComputeProc> computeMarked;

    // Neither raises: a procedure that fails has answered no.
    bool isEnabled() const;
    bool isMarked() const;
};

} // namespace host

struct AVToolButtonRec : host::Command
{
    ASAtom name = ASAtomNull;
    std::filesystem::path icon;
    std::string helpText;
};

struct AVToolBarRec
{
    std::string name;
    std::string title;
    std::vector<std::shared_ptr<AVToolButtonRec>> buttons = {};
};

struct AVMenuItemRec : host::Command
{
    std::string name;
    std::shared_ptr<AVMenuRec> submenu;
};

struct AVMenuRec
{
    std::string title;
    std::string name;
    std::vector<std::shared_ptr<AVMenuItemRec>> items = {};
};

struct AVMenubarRec
{
    std::vector<std::shared_ptr<AVMenuRec>> menus;
};

namespace host {

/// Starts with the menu "Help" and its submenu "AboutExtensions".
struct Controls
{
    Controls();

    /// Searches submenus too. Null on a miss.
    std::shared_ptr<AVMenuRec> findMenu(std::string_view name) const;

    AVMenubarRec menubar;
    References<AVToolBarRec> toolBars;
    References<AVToolButtonRec> buttons;
    References<AVMenuRec> menus;
    References<AVMenuItemRec> menuItems;
};

} // namespace host
