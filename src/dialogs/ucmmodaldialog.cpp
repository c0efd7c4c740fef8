#include "ucmmodaldialog.h"

namespace {

constexpr int MODAL_RESULT = 1;

} // namespace

UCMModalDialog::UCMModalDialog(wxWindow* parent, const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    SetFont(windowFont());
}

UCMModalDialog::~UCMModalDialog()
{
    // From here on the fields know that nobody listens any more when they lose the focus.
    SendDestroyEvent();
}

void UCMModalDialog::run()
{
    CentreOnParent(wxBOTH);
    ShowModal();
}

void UCMModalDialog::finish()
{
    EndModal(MODAL_RESULT);
}

wxButton* UCMModalDialog::createCancelButton(const wxString& label, std::function<void()> onClick, int minWidth)
{
    wxButton* button = createButton(this, label, std::move(onClick), minWidth);
    SetEscapeId(button->GetId());
    return button;
}

wxSize UCMModalDialog::measureControlWidth(const wxString& label, ControlKind kind)
{
    return ::measureControlWidth(this, label, kind);
}

int UCMModalDialog::getMaxControlWidth(const std::vector<wxString>& labels, ControlKind kind)
{
    return ::getMaxControlWidth(this, labels, kind);
}
