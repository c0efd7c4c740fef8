#include "hostmodal.h"

#include "guard.h"
#include "nativewindow.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

HostModalBracket::HostModalBracket(wxWindow& window)
    : m_hostWindow(AVWindowNewFromPlatformThing(platform::nativeWindowOf(window)))
{
    AVAppBeginModal(m_hostWindow);
}

HostModalBracket::~HostModalBracket()
{
    quietly([this] { withFinalStep(AVAppEndModal, [this] { AVWindowDestroy(m_hostWindow); }); });
}

int showMessage(wxWindow& parent, const wxString& message, const wxString& caption, long style)
{
    // A message box has no native window until it runs, so its parent stands in for it.
    const HostModalBracket bracket(parent);
    const platform::WholeMessageBoxTitles wholeTitles;
    wxMessageDialog box(&parent, message, caption, style);
    // GTK would label the buttons in the language of the system locale, which need not be ours.
    box.SetOKCancelLabels(_("OK"), _("Cancel"));
    return box.ShowModal() == wxID_OK ? wxOK : wxCANCEL;
}

void showError(wxWindow& parent, const wxString& message)
{
    showMessage(parent, message, _("Error"), wxOK | wxICON_ERROR);
}

bool confirm(wxWindow& parent, const wxString& question, const wxString& caption)
{
    return showMessage(parent, question, caption, wxOK | wxCANCEL) == wxOK;
}
