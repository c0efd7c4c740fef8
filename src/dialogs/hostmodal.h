#pragma once

#include "sdk.h"

#include <wx/window.h>

/// While it lives, the host knows that `window` runs modally and takes no input. Brackets nest.
class HostModalBracket
{
public:
    explicit HostModalBracket(wxWindow& window);
    ~HostModalBracket();

    HostModalBracket(const HostModalBracket&) = delete;
    HostModalBracket& operator=(const HostModalBracket&) = delete;

private:
    AVWindow m_hostWindow;
};

/// A message box over `parent`, inside the bracket. The style is made of wxOK, wxCANCEL and wxICON_*; the result is
/// wxOK or wxCANCEL.
int showMessage(wxWindow& parent, const wxString& message, const wxString& caption, long style);
/// With the caption "Error", the error icon and OK.
void showError(wxWindow& parent, const wxString& message);
/// Offers OK and Cancel. True for OK.
bool confirm(wxWindow& parent, const wxString& question, const wxString& caption);
