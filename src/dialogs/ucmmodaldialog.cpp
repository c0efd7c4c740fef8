/*
 * Gives the derived dialogs a common font, a modal run and their closing buttons. A derived
 * constructor builds its content and passes it on with a save action; run() then blocks until one
 * of the buttons reaches finish().
 */
#include "ucmmodaldialog.h"

#include <wx/intl.h>

namespace {

constexpr int MODAL_RESULT = 1;
constexpr int BUTTON_WIDTH = 100;

} // namespace

UCMModalDialog::UCMModalDialog(wxWindow* parent, const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    // Set before a derived constructor creates its controls, because a wxWidgets child takes over
    // its parent's font on creation.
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
    // wxDialog sends its close box to this button too, so the action must end the run.
    SetEscapeId(button->GetId());
    return button;
}

wxSizer* UCMModalDialog::createOkCancelButtons(wxOrientation orientation, std::function<void()> onOk)
{
    const auto onCancel = [this] { finish(); };
    auto* buttons = new wxBoxSizer(orientation);
    buttons->Add(createButton(this, _("OK"), std::move(onOk), BUTTON_WIDTH), columnItem().Expand());
    buttons->Add(createCancelButton(_("Cancel"), onCancel, BUTTON_WIDTH), columnItem().Expand());
    return buttons;
}

void UCMModalDialog::setContentBesideButtons(wxSizer* content, std::function<void()> save)
{
    const auto onOk = [this, save = std::move(save)] {
        // Saving comes first, so that an exception leaves the dialog open with the user's input.
        save();
        finish();
    };
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(content, columnItem(BLOCK_BORDER));
    row->Add(createOkCancelButtons(wxVERTICAL, onOk), columnItem(BLOCK_BORDER));
    setContent(*this, row);
}

wxSize UCMModalDialog::measureControlWidth(const wxString& label, ControlKind kind)
{
    return ::measureControlWidth(this, label, kind);
}
