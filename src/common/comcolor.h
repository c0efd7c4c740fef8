#pragma once

#include "comsettings.h"

#include <wx/string.h>

/// One row of the fixed palette from which the on-page marks take their colours. It starts as PALETTE_UNKNOWN.
class COMColor
{
public:
    explicit COMColor(int index = PALETTE_UNKNOWN) { setColor(index); }

    /// An index without a row selects PALETTE_UNKNOWN, whose components are all -255.
    void setColor(int index);

    /// In the display language.
    wxString getName() const;
    RGBColor getRGB() const;

private:
    int m_index = PALETTE_UNKNOWN;
};
