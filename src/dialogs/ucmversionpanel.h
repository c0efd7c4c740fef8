#pragma once

#include "ucmmodaldialog.h"

/// The About dialog: a picture, the version and the copyright notices.
class UCMVersionPanel : public UCMModalDialog
{
public:
    explicit UCMVersionPanel(wxWindow* parent);

private:
    wxWindow* createNotice();
};
