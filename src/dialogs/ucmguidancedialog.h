#pragma once

#include "ucmmodaldialog.h"

/// Explains the Spot tool in three pictured steps.
class UCMGuidanceDialog : public UCMModalDialog
{
public:
    explicit UCMGuidanceDialog(wxWindow* parent);

private:
    wxWindow* createHeading();
    wxSizer* createSteps();
};
