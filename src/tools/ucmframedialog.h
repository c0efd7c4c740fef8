#pragma once

#include "ocmframedesigner.h"
#include "ucmmethoddialog.h"

/// The Whole Page tool's window: covers the page that is clicked, or a range of pages.
class UCMFrameDialog final : public UCMMethodDialog
{
public:
    UCMFrameDialog(wxWindow* parent, const wxString& title);

    void adjustCursor(AVPageView pageView, int x, int y);
    void onClick(AVPageView pageView, int x, int y);

private:
    ToolColorSetting getColorSetting() const override { return environment().getFrameToolColor(); }
    void onColorSettingChanged(const ToolColorSetting& color) override { environment().setFrameToolColor(color); }
    TargetDialogSetting getDialogSetting() const override { return environment().getFrameDialogSetting(); }
    void setDialogSetting(const TargetDialogSetting& setting) override { environment().setFrameDialogSetting(setting); }

    void runOnPages(const std::vector<int>& pages) override;

    /// The page that a click would cover, or NO_PAGE.
    int pageToPickAt(AVPageView pageView, int x, int y) const;
    void coverPages(const std::vector<int>& pages);

    OCMFrameDesigner m_designer;
};
