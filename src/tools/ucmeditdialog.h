#pragma once

#include "ocmeditdesigner.h"
#include "ucmdialog.h"

/// The Change Object Color tool's window: recolours the object that is clicked.
class UCMEditDialog final : public UCMDialog
{
public:
    UCMEditDialog(wxWindow* parent, const wxString& title);

    void adjustCursor(AVPageView pageView, int x, int y);
    void onClick(AVPageView pageView, int x, int y);

private:
    ToolColorSetting getColorSetting() const override { return environment().getEditToolColor(); }
    void onColorSettingChanged(const ToolColorSetting& color) override { environment().setEditToolColor(color); }

    OCMEditDesigner m_designer;
};
