#include "ucmdeletedialog.h"

#include "hostmodal.h"
#include "hostscopes.h"
#include "ocmdeletedesigner.h"

#include <wx/intl.h>

namespace {

constexpr int MESSAGE_BORDER = 16;

/// False when the document has none.
bool deleteAllObjects()
{
    const WaitCursor busy;
    OCMDeleteDesigner designer;
    return designer.collectTargets() && designer.deleteTargets();
}

} // namespace

UCMDeleteDialog::UCMDeleteDialog(wxWindow* parent, const wxString& title) : UCMDialog(parent, title)
{
    wxStaticText* question = createLabel(
        this, withProductName(_("Is it OK to delete all the objects created by %ProductName from the document?")));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(createButton(this, _("OK"), [this] { onOk(); }));
    buttons->AddSpacer(WINDOW_BORDER);
    buttons->Add(createButton(this, _("Cancel"), [this] { Close(); }));

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(WINDOW_BORDER);
    column->Add(question);
    column->AddSpacer(MESSAGE_BORDER);
    column->Add(buttons, wxSizerFlags().Right());
    setContent(*this, column, MESSAGE_BORDER);
}

void UCMDeleteDialog::onOk()
{
    if (deleteAllObjects())
        showCompleted();
    else
        showError(*this, _("The object to delete does not exist."));
    Close();
}
