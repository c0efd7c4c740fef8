#pragma once

#include "ocmsimplepathdesigner.h"
#include "ucmmodaldialog.h"

class wxSlider;

/// "Adjust Number of Anchor Points". It hands nothing back: after OK the reduced paths are on the page and in the undo
/// list, and otherwise the page is as it was. A view that "View Whole" has zoomed stays so.
class UCMSimplePathDialog final : public UCMModalDialog
{
public:
    explicit UCMSimplePathDialog(wxWindow* parent);

    /// Before the dialog is run.
    void setTargets(const std::vector<TargetPathElementStruct>& targets, AVPageView pageView);

private:
    wxSizer* createAnchorGroup();
    wxSizer* createCheckRow();
    wxSizer* createButtonRow();

    double getEpsilon() const;
    void simplifyPaths();

    void onSliderChanged();
    void onPreviewChanged();
    void onViewWhole();
    void onOk();
    void onCancel();

    OCMSimplePathDesigner m_designer;
    wxSlider* m_slider = nullptr;
    wxCheckBox* m_previewCheck = nullptr;
    wxCheckBox* m_viewWholeCheck = nullptr;
};
