#pragma once

#include "nativewindow.h"
#include "sdk.h"
#include "ucmdialog.h"

#include <memory>
#include <string_view>

/// One of the toolbar's tools: what the host calls, and the life of the tool's window.
///
/// The window is built on first use over the current document, shown while the tool is active, and destroyed when
/// the user leaves the document. Every hook is called inside the guard, and all but createDialog with a window.
class UCMTool
{
public:
    /// Which of the host's events a tool takes.
    enum class Input
    {
        None,
        Pointer,
        PointerAndKeys,
    };

    UCMTool(std::string_view name, Input input);
    virtual ~UCMTool() = default;

    UCMTool(const UCMTool&) = delete;
    UCMTool& operator=(const UCMTool&) = delete;

    ASAtom getType() const { return m_type; }

    /// Makes the button activate this tool and show whether it is active.
    void setupToolButton(AVToolButton button);

    void showDialog();
    /// Finishes any work first. Safe at any time.
    void destroyDialog();
    /// While the tool is at work, has it take its marks off the page.
    void resetDialog();
    /// While the tool is at work, tells it that the zoom has changed.
    void refresh();

protected:
    /// A new window with its translated title; `parent` owns it.
    virtual UCMDialog* createDialog(wxWindow* parent) = 0;

    /// Before the window is shown. Calls of startWork and finishWork alternate.
    virtual void startWork() {}
    /// After the window is hidden, while the document of the work is still the current one.
    virtual void finishWork() {}
    /// The document is about to be saved or closed. The window stays.
    virtual void resetWork() {}
    virtual void onZoomChanged() {}

    /// Device space. A click on an annotation that shows, such as a note or a form field, is left to the host; one on
    /// a link is not.
    virtual void onClick(AVPageView, int /*x*/, int /*y*/) {}
    virtual void adjustCursor(AVPageView, int /*x*/, int /*y*/) {}
    virtual void onKeyDown(int /*key*/) {}

    /// The window, as the class that createDialog made.
    template <class Dialog = UCMDialog>
    Dialog& dialog() const
    {
        return static_cast<Dialog&>(*m_dialog);
    }

private:
    /// The host hands the record to every procedure, which so finds its way back to the tool.
    struct Record : AVToolRec
    {
        UCMTool* owner = nullptr;
    };

    static UCMTool& ownerOf(AVTool tool);
    static void activateByName(ASAtom type);
    static bool isExcludedTool(AVTool tool);
    static void onActivate();

    void registerTool();
    void takePointer();
    void takeKeys();
    void hideDialog();

    ASAtom m_type;
    Input m_input;
    Record m_record;
    std::unique_ptr<platform::ForeignFrame> m_wrapper;
    UCMDialog* m_dialog = nullptr;
    /// Between startWork and finishWork.
    bool m_active = false;
};
