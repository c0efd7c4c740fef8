#include "ucmdialog.h"

#include "hostmodal.h"
#include "pictures.h"
#include "toolregistry.h"

#include <wx/intl.h>
#include <wx/settings.h>

namespace {

constexpr RGBColor WINDOW_GREY{240, 240, 240};

} // namespace

UCMDialog::UCMDialog(wxWindow* parent, const wxString& title)
    : wxFrame(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
              wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxFRAME_FLOAT_ON_PARENT)
{
    SetFont(windowFont());
    // A dark theme writes light text, which could not be read on our grey.
    if (!wxSystemSettings::GetAppearance().IsDark())
        SetOwnBackgroundColour(toColour(WINDOW_GREY));
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { onClose(); });

    setAspectMask(ASPECT_SPOT_COLOR_LIST | ASPECT_ENVIRONMENT_SETTING | ASPECT_UNDO_REDO);
    environment().attach(this);
}

UCMDialog::~UCMDialog()
{
    environment().detach(this);
}

void UCMDialog::update(COMEnvironmentSubject*, int aspect)
{
    if (m_spotColorCombo && (aspect & ASPECT_SPOT_COLOR_LIST)) {
        updateSpotColorList();
        restoreColorSelection();
    }
}

int UCMDialog::showMessage(const wxString& message, const wxString& caption, long style)
{
    return ::showMessage(*this, message, caption, style);
}

void UCMDialog::showCompleted()
{
    showMessage(_("The process was completed."), GetTitle(), wxOK | wxICON_INFORMATION);
}

void UCMDialog::onClose()
{
    if (const AVDoc document = environment().getActiveDoc()) {
        AVDocViewDef viewDef = AVDocGetViewDef(document);
        viewDef.bringToFront = true;
        AVDocSetViewDef(document, viewDef);
    }
    Hide();
    AVAppSetActiveTool(gPreviousTool, true);
}
