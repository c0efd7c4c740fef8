#pragma once

#include "ocmfreedesigner.h"
#include "ucmdialog.h"

#include <optional>

/// The Free Shape tool's window: a click adds a corner or closes the shape, and the Delete key takes a corner back.
/// It takes events between createDesigner and discardShape.
class UCMFreeDialog final : public UCMDialog
{
public:
    UCMFreeDialog(wxWindow* parent, const wxString& title);

    void createDesigner();
    void closeShapeIfPossible();
    /// Takes what is left of a shape off its page, and drops the designer.
    void discardShape();

private:
    wxSizer* createLineColorControls();
    void onLineColorSelected();

    ToolColorSetting getColorSetting() const override { return environment().getFreeToolColor(); }
    void onColorSettingChanged(const ToolColorSetting& color) override { environment().setFreeToolColor(color); }

    void doSelectPhase() override;
    void onMouseDown();
    void onAdjustCursor();
    void onDeleteKey();

    bool isNearStartPoint() const;
    bool canAddPoint() const;

    wxBitmapComboBox* m_lineColorCombo = nullptr;
    std::optional<OCMFreeDesigner> m_designer;
};
