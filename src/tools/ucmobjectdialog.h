#pragma once

#include "ocmobjectdesigner.h"
#include "ucmmethoddialog.h"

/// The Object tool's window: covers the object that is clicked, or all objects of the chosen kinds on some pages.
class UCMObjectDialog final : public UCMMethodDialog
{
public:
    UCMObjectDialog(wxWindow* parent, const wxString& title);

    void adjustCursor(AVPageView pageView, int x, int y);
    void onClick(AVPageView pageView, int x, int y);

private:
    ToolColorSetting getColorSetting() const override { return environment().getObjectToolColor(); }
    void onColorSettingChanged(const ToolColorSetting& color) override { environment().setObjectToolColor(color); }
    TargetDialogSetting getDialogSetting() const override { return environment().getObjectDialogSetting(); }
    void setDialogSetting(const TargetDialogSetting& setting) override
    {
        environment().setObjectDialogSetting(setting);
    }

    void createAutomaticControls(wxSizer* section) override;
    void enableAutomaticControls(bool enable) override;
    void showSettings(const TargetDialogSetting& setting) override;
    TargetDialogSetting collectSettings() const override;
    bool validateInput() override;
    void runOnPages(const std::vector<int>& pages) override;

    void createTargetObjectControls(wxSizer* sizer);
    void enableTargetObjectControls(bool enable);
    bool validateTargetObject();
    std::vector<ElementType> getTargetObjectTypes() const;
    bool isOverObject(AVPageView pageView, int x, int y) const;
    /// Gives the number of objects made.
    int colorPages(const std::vector<int>& pages);

    wxStaticText* m_targetObjectLabel = nullptr;
    wxCheckBox* m_textCheck = nullptr;
    wxCheckBox* m_graphicCheck = nullptr;
    wxCheckBox* m_imageCheck = nullptr;
    OCMObjectDesigner m_designer;
};
