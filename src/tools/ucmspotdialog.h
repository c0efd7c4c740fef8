#pragma once

#include "ocmspotdesigner.h"
#include "ucmdialog.h"

#include <wx/menu.h>

#include <memory>
#include <optional>
#include <span>

class PictureChoice;
class wxComboBox;

/// The "Specify Spot" window. In the select phase the user draws a target area or, with Ctrl, picks spot objects;
/// in the specify phase the area has been cut, and the user corrects the contours and creates the objects.
class UCMSpotDialog : public UCMDialog
{
public:
    UCMSpotDialog(wxWindow* parent, const wxString& title);

    /// Events may be posted between these two.
    void createDesigner();
    void deleteDesigner();

    /// Ends the work so that no mark is left on any page: drafted contours become spot objects as they are shown,
    /// and an open target area and the selection are dropped. The window is then ready for a new area.
    void cancelSpecify();

    void update(COMEnvironmentSubject* subject, int aspect) override;

private:
    /// A handler may change the cursor that its phase shows by default.
    struct SpotEventEntry
    {
        UCMDialogEvent eventCode;
        void (UCMSpotDialog::*handler)();
    };

    // The phases (ucmspotdialog.cpp).
    void enterSelectPhase() override;
    void doSelectPhase() override;
    void enterSpecifyPhase() override;
    void doSpecifyPhase() override;
    void exitSpecifyPhase() override;
    void enterErrorPhase() override;
    void doErrorPhase() override;
    void exitErrorPhase() override;

    void dispatch(std::span<const SpotEventEntry> table, UCMCursorCode defaultCursor);
    void checkForeignObjects() const;
    void postCommand(UCMDialogEvent code);
    bool isPointerEvent() const;
    bool isEventOnTargetPage() const;
    bool isEventOnScope() const;
    ASFixedPoint eventPoint() const;

    // Drawing the target area (ucmspotdialog_area.cpp).
    void onSelectAdjustCursor();
    void onSelectMouseDown();
    void onSelectMouseDrag();
    void onSelectMouseUp();
    void onSelectDeleteKey();
    void onSelectUndo();
    void onSelectUndoAll();
    void onSelectToolDeactivated();

    bool isPicking() const;
    UCMCursorCode pickingCursor() const;
    UCMCursorCode areaCursor() const;
    void closeArea();

    // Picking spot objects (ucmspotdialog_selection.cpp). While there is a selection there is no target area, and
    // the designer's page is the selection's.
    void toggleTarget(SimpleTargetElementStruct target);
    /// Its position in the selection, or NO_INDEX.
    int findSelectedTarget(const SimpleTargetElementStruct& target) const;
    void selectTarget(SimpleTargetElementStruct target);
    void validateSelection();
    void clearSelection();
    void onAdjustAnchorPoints();
    void showTargetPage(AVPageView pageView) const;
    void openAnchorCountDialog(AVPageView pageView) const;
    void refreshTargets();

    // Correcting the contours and creating the objects (ucmspotdialog_marking.cpp).
    void onSpecifyAdjustCursor();
    void onSpecifyMouseDown();
    void onSpecifyMouseDrag();
    void onSpecifyMouseUp();
    void onSpecifyPreview();
    void onSpecifyCreateObject();
    void onSpecifyUndo();
    void onSpecifyUndoAll();
    void onSpecifyToolDeactivated();

    MarkerKind markKind() const;
    void beginMarkStroke();
    void continueMarkStroke();
    void finishMarkStroke(ASFixedPoint end);
    void previewCorrection(bool incremental);
    void recut(bool incremental);
    std::vector<SimpleTargetElementStruct> commitSpecification();

    // The controls (ucmspotdialog_controls.cpp).
    ToolColorSetting getColorSetting() const override;
    void onColorSettingChanged(const ToolColorSetting& color) override;

    void createControls();
    wxSizer* createCountRow();
    wxSizer* createMarkingBox();
    wxSizer* createButtonColumn();
    wxWindow* createMenuButton();

    static SpotDialogSetting options() { return environment().getSpotDialogSetting(); }
    void applySettingsToControls();
    SpotDialogSetting readSettingsFromControls() const;
    void storeSettings();
    void restoreCorrectionSetting();
    void setPhaseControls(UCMDialogPhase phase);
    void setMarkingControlsEnabled(bool enable);
    void updateUndoButtons();
    wxWindow& deleteButton() const;

    void onImageButton();
    void onMenuButton();
    void onShowContour();
    void onPreview();
    void onKeepDotLine();
    void applyKeepDotLine();
    void onUndoAll();

    std::unique_ptr<OCMSpotDesigner> m_ocmSpotDesigner;
    std::vector<SimpleTargetElementStruct> m_selectedTargets;
    /// The dots and lines have changed since Preview was last switched off.
    bool m_previewPending = false;
    /// The last point on the page of the correction that is being drawn.
    std::optional<ASFixedPoint> m_strokeEnd;
    UCMCursorCode m_eventCursor = CURSOR_ARROW;

    wxStaticText* m_countLabel = nullptr;
    wxComboBox* m_countCombo = nullptr;
    GroupBox* m_markingBox = nullptr;
    wxStaticText* m_specifyByLabel = nullptr;
    PictureChoice* m_specifyBy = nullptr;
    wxStaticText* m_correctiveOpLabel = nullptr;
    PictureChoice* m_correctiveOp = nullptr;
    wxCheckBox* m_showContourCheck = nullptr;
    wxCheckBox* m_previewCheck = nullptr;
    wxCheckBox* m_focalCorrectionCheck = nullptr;
    wxCheckBox* m_keepDotLineCheck = nullptr;
    wxButton* m_createButton = nullptr;
    wxButton* m_undoAllButton = nullptr;
    wxButton* m_undoButton = nullptr;
    wxMenu m_popupMenu;
};
