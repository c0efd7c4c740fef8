#pragma once

#include "sliderfield.h"
#include "ucmmodaldialog.h"

/// Sets how closely the Spot tool's contours follow the picture. Only OK writes it to the settings store.
class UCMResolutionDialog : public UCMModalDialog
{
public:
    explicit UCMResolutionDialog(wxWindow* parent);

private:
    void createControls();
    void loadResolution();
    void logResolution() const;
    void saveResolution();

    SliderField* m_resolution = nullptr;
};
