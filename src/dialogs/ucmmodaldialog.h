#pragma once

#include "controls.h"
#include "hostmodal.h"
#include "nativewindow.h"

#include <wx/dialog.h>

/// The base of the modal dialogs.
class UCMModalDialog : public wxDialog
{
public:
    UCMModalDialog(wxWindow* parent, const wxString& title);
    ~UCMModalDialog() override;

    /// Centres the dialog over its parent and runs it, without a bracket: for one that another dialog opens.
    void run();

protected:
    /// Hides the dialog and ends its run, for OK and Cancel alike.
    void finish();

    /// A button whose action also answers the Escape key.
    wxButton* createCancelButton(const wxString& label, std::function<void()> onClick, int minWidth = 0);

    /// OK, whose action is to finish the dialog when it sees fit, and Cancel, which just finishes it.
    wxSizer* createOkCancelButtons(wxOrientation orientation, std::function<void()> onOk);
    /// Gives the dialog its content, with OK and Cancel to the right of it. OK finishes unless `save` throws.
    void setContentBesideButtons(wxSizer* content, std::function<void()> save);

    wxSize measureControlWidth(const wxString& label, ControlKind kind);
};

/// Builds a `Dialog` over the active document's window, hands it to `prepare`, and runs it inside the host's bracket.
template <class Dialog, class Prepare>
void openModalDialog(Prepare prepare)
{
    platform::ForeignFrame parent(WinAppGetModalParent(AVAppGetActiveDoc()));
    Dialog dialog(&parent);
    prepare(dialog);
    {
        const HostModalBracket bracket(dialog);
        dialog.run();
    }
    parent.bringToTop();
}

template <class Dialog>
void openModalDialog()
{
    openModalDialog<Dialog>([](Dialog&) {});
}
