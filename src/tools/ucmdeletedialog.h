#pragma once

#include "ucmdialog.h"

/// The Delete All Added Objects tool's window: asks, removes every spot object of the document, and closes.
class UCMDeleteDialog final : public UCMDialog
{
public:
    UCMDeleteDialog(wxWindow* parent, const wxString& title);

private:
    void onOk();
};
