#pragma once

// The tools that call their windows directly instead of posting events to them.

#include "ucmdeletedialog.h"
#include "ucmeditdialog.h"
#include "ucmframedialog.h"
#include "ucmobjectdialog.h"
#include "ucmtool.h"

#include <wx/intl.h>

/// Hands clicks and cursor requests to a window of class `Dialog`.
template <class Dialog>
class UCMPickTool : public UCMTool
{
protected:
    /// `title` is translated when the window is built.
    UCMPickTool(std::string_view name, const char* title) : UCMTool(name, Input::Pointer), m_title(title) {}

private:
    UCMDialog* createDialog(wxWindow* parent) override { return new Dialog(parent, wxGetTranslation(m_title)); }
    void onClick(AVPageView pageView, int x, int y) override { dialog<Dialog>().onClick(pageView, x, y); }
    void adjustCursor(AVPageView pageView, int x, int y) override { dialog<Dialog>().adjustCursor(pageView, x, y); }

    const char* m_title;
};

class UCMObjectTool : public UCMPickTool<UCMObjectDialog>
{
public:
    explicit UCMObjectTool(std::string_view name) : UCMPickTool(name, wxTRANSLATE("Specify Object")) {}
};

class UCMFrameTool : public UCMPickTool<UCMFrameDialog>
{
public:
    explicit UCMFrameTool(std::string_view name) : UCMPickTool(name, wxTRANSLATE("Whole Page")) {}
};

class UCMEditTool : public UCMPickTool<UCMEditDialog>
{
public:
    explicit UCMEditTool(std::string_view name) : UCMPickTool(name, wxTRANSLATE("Change Object Color")) {}
};

/// Only shows its window.
class UCMDeleteTool : public UCMTool
{
public:
    explicit UCMDeleteTool(std::string_view name) : UCMTool(name, Input::None) {}

private:
    UCMDialog* createDialog(wxWindow* parent) override
    {
        return new UCMDeleteDialog(parent, _("Delete All Added Objects"));
    }
};
