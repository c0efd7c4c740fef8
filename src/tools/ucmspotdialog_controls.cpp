/*
 * Builds the window's controls and keeps them in step with the spot settings in the environment. A
 * user's change is read back from all the controls and stored as one record, and the handlers then
 * work from the stored values through options(). Commands that alter the drafted work are mostly
 * posted as events, so that they run through the phase tables. The methods that set the phase's
 * controls or the undo buttons need a designer, which does not exist yet during construction.
 */
#include "ucmspotdialog.h"

#include "hostmodal.h"
#include "nativewindow.h"
#include "picturebutton.h"
#include "pictures.h"
#include "ucmenvironmentdialog.h"
#include "ucmguidancedialog.h"
#include "ucmresolutiondialog.h"

#include <wx/intl.h>

namespace {

// The list holds "1" to "10", so an entry's index is one less than its count.
constexpr int MAX_OBJECTS_TO_GENERATE = 10;

// In pixels.
constexpr int PICTURE_ROW_GAP = 10;
constexpr int BUTTON_GROUP_GAP = 40;

// The base name gets two endings: "UB0001" becomes "UB0001-1" and "UB0001-2".
PictureChoice::Option pictureOption(const wxString& tip, const std::string& picture)
{
    return {tip, picture + "-1", picture + "-2"};
}

} // namespace

UCMSpotDialog::UCMSpotDialog(wxWindow* parent, const wxString& title) : UCMDialog(parent, title)
{
    createControls();
    // Needs the finished controls but no designer, unlike setPhaseControls, which must wait until
    // there is one.
    applySettingsToControls();
}

void UCMSpotDialog::createControls()
{
    auto* settings = new wxBoxSizer(wxVERTICAL);
    settings->Add(createCountRow(), columnItem(BLOCK_BORDER));
    settings->Add(createMarkingBox(), columnItem().Expand());
    settings->AddSpacer(WINDOW_BORDER);
    settings->Add(createObjectColorGroup(), columnItem().Expand());

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(settings, wxSizerFlags().Border(wxALL, BLOCK_BORDER));
    columns->Add(createButtonColumn(), wxSizerFlags().Expand().Border(wxALL, BLOCK_BORDER));
    setContent(*this, columns, BLOCK_BORDER);
}

wxSizer* UCMSpotDialog::createCountRow()
{
    std::vector<wxString> counts;
    for (int count = 1; count <= MAX_OBJECTS_TO_GENERATE; ++count)
        counts.push_back(std::to_string(count));

    m_countLabel = createLabel(this, _("Objects to Generate:"));
    m_countCombo = createTextCombo(this, counts);
    m_countCombo->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { storeSettings(); });
    return createRow({m_countLabel, m_countCombo});
}

wxSizer* UCMSpotDialog::createMarkingBox()
{
    m_markingBox = new GroupBox(this, _("Correct Contour"));

    // The pictures stand in the order of the settings' values.
    const auto onChosen = [this](int) { onImageButton(); };
    m_specifyByLabel = createLabel(this, _("Specify by:"));
    m_specifyBy = new PictureChoice(
        this, {pictureOption(_("Dot"), "UB0001"), pictureOption(_("Line Segment"), "UB0002")}, onChosen);
    m_correctiveOpLabel = createLabel(this, _("Corrective Operation:"));
    m_correctiveOp =
        new PictureChoice(this,
                          {pictureOption(_("Specify Inside"), "UB0003"), pictureOption(_("Specify Outside"), "UB0004"),
                           pictureOption(_("Delete Dot/Line Segment"), "UB0005")},
                          onChosen);

    auto* choices = new wxFlexGridSizer(2, 0, PICTURE_ROW_GAP);
    choices->Add(m_specifyByLabel, rowItem().Right());
    choices->Add(m_specifyBy, rowItem());
    choices->Add(m_correctiveOpLabel, rowItem().Right());
    choices->Add(m_correctiveOp, rowItem());
    m_markingBox->Add(choices, columnItem());

    m_showContourCheck = createCheckBox(this, _("Show Contour"), [this] { onShowContour(); });
    m_previewCheck = createCheckBox(this, _("Preview"), [this] { onPreview(); });
    m_focalCorrectionCheck = createCheckBox(this, _("Focal Correction"), [this] { storeSettings(); });
    m_keepDotLineCheck = createCheckBox(this, _("Keep Dot/Line Segment"), [this] { onKeepDotLine(); });
    for (wxCheckBox* check : {m_showContourCheck, m_previewCheck, m_focalCorrectionCheck, m_keepDotLineCheck})
        m_markingBox->Add(check, columnItem());
    return m_markingBox;
}

wxSizer* UCMSpotDialog::createButtonColumn()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The click handler owns its copy of onClick and captures only the window besides. It must not
    // capture this lambda's locals, which are gone by the time of a click.
    const auto addButton = [&](const wxString& label, std::function<void()> onClick) {
        // A button that kept the focus would act again on a stray key.
        wxButton* button = createButton(this, label, [this, onClick = std::move(onClick)] {
            onClick();
            platform::takeFocusFromControls(*this);
        });
        column->Add(button, columnItem().Expand());
        return button;
    };

    column->Add(createMenuButton(), wxSizerFlags().Right().Border(wxALL, CONTROL_BORDER));
    // Posted and not called directly, so dispatch checks the drafted objects first and a failure
    // can reach the error phase.
    m_createButton = addButton(_("Create Object"), [this] { postCommand(EVENT_CREATE_OBJECT); });
    m_undoAllButton = addButton(_("Undo All"), [this] { onUndoAll(); });
    m_undoButton = addButton(_("Undo"), [this] { postCommand(EVENT_UNDO); });
    column->AddSpacer(BUTTON_GROUP_GAP);
    addButton(_("Adjust Number of Anchor Points"), [this] { onAdjustAnchorPoints(); });
    column->AddStretchSpacer();
    addButton(_("Guidance"), [] { openModalDialog<UCMGuidanceDialog>(); });
    return column;
}

wxWindow* UCMSpotDialog::createMenuButton()
{
    // Takes a plain function pointer, so an entry can only open something that needs no state from
    // this window. Each handler is bound to the id of its own item.
    const auto addItem = [this](const wxString& label, void (*open)()) {
        const int id = m_popupMenu.Append(wxID_ANY, label)->GetId();
        m_popupMenu.Bind(
            wxEVT_MENU, [open](wxCommandEvent&) { open(); }, id);
    };
    addItem(_("Contour Decision of Object..."), openModalDialog<UCMResolutionDialog>);
    addItem(_("Preferences..."), openModalDialog<UCMEnvironmentDialog>);

    return new PictureButton(this, loadPicture("Icon_menu_gray.png"), {}, [this] { onMenuButton(); });
}

ToolColorSetting UCMSpotDialog::getColorSetting() const
{
    return environment().getSpotToolColor();
}

void UCMSpotDialog::onColorSettingChanged(const ToolColorSetting& color)
{
    environment().setSpotToolColor(color);
}

// Finds the picture by the value of CorrectiveOp::Delete, so the pictures and the enum must stay
// in the same order.
wxWindow& UCMSpotDialog::deleteButton() const
{
    return m_correctiveOp->button(static_cast<int>(CorrectiveOp::Delete));
}

// Setting these controls from code sends no wx change events for the combo and check boxes, so
// loading does not store half-loaded settings. A stored count of 3 selects index 2.
void UCMSpotDialog::applySettingsToControls()
{
    const SpotDialogSetting setting = options();
    m_countCombo->SetSelection(setting.objectsToGenerate - 1);
    m_specifyBy->setSelection(static_cast<int>(setting.specifyBy));
    m_correctiveOp->setSelection(static_cast<int>(setting.correctiveOp));
    deleteButton().Enable(setting.deleteEnabled);
    m_showContourCheck->SetValue(setting.showContour);
    m_previewCheck->SetValue(setting.preview);
    m_focalCorrectionCheck->SetValue(setting.focalCorrection);
    m_keepDotLineCheck->SetValue(setting.keepDotLine);
    platform::takeFocusFromControls(*this);
}

SpotDialogSetting UCMSpotDialog::readSettingsFromControls() const
{
    const auto correctiveOp = static_cast<CorrectiveOp>(m_correctiveOp->getSelection());
    return {.objectsToGenerate = m_countCombo->GetSelection() + 1,
            .specifyBy = static_cast<SpecifyBy>(m_specifyBy->getSelection()),
            .correctiveOp = correctiveOp,
            .lastInsideOutside = correctiveOp == CorrectiveOp::Delete ? options().lastInsideOutside : correctiveOp,
            .deleteEnabled = deleteButton().IsThisEnabled(),
            .showContour = m_showContourCheck->GetValue(),
            .preview = m_previewCheck->GetValue(),
            .focalCorrection = m_focalCorrectionCheck->GetValue(),
            .keepDotLine = m_keepDotLineCheck->GetValue()};
}

// Overwrites the whole record, so every control must already show the current settings. One that
// is out of date would put its old value back.
void UCMSpotDialog::storeSettings()
{
    environment().setSpotDialogSetting(readSettingsFromControls());
}

void UCMSpotDialog::restoreCorrectionSetting()
{
    environment().resetSpotCorrectionSetting();
    // Without this the controls would still show the old correction, and the next storeSettings
    // would undo the reset.
    applySettingsToControls();
}

// The number of objects can be chosen only before the area is cut, and the marking controls only
// after it. Needs a designer because of updateUndoButtons.
void UCMSpotDialog::setPhaseControls(UCMDialogPhase phase)
{
    const bool isSpecifying = phase == PHASE_SPECIFY;
    m_countLabel->Enable(!isSpecifying);
    m_countCombo->Enable(!isSpecifying);
    setMarkingControlsEnabled(isSpecifying);
    m_createButton->Enable(isSpecifying);
    updateUndoButtons();
}

void UCMSpotDialog::setMarkingControlsEnabled(bool enable)
{
    m_markingBox->enableTitle(enable);
    // The type is spelled out because the pointers are of different classes, from which no common
    // list type could be deduced.
    for (wxWindow* control :
         std::initializer_list<wxWindow*>{m_specifyByLabel, m_correctiveOpLabel, m_showContourCheck, m_previewCheck,
                                          m_focalCorrectionCheck, m_keepDotLineCheck})
        control->Enable(enable);
    m_specifyBy->enable(enable);
    m_correctiveOp->enable(enable);
    // Comes after the whole group is switched, so that this narrower rule has the last word: in
    // the specify phase Delete is still disabled while dots and lines are not kept.
    deleteButton().Enable(enable && options().keepDotLine);
}

// Both buttons depend on there being something drafted, not on the phase. They are enabled as soon
// as an area is begun.
void UCMSpotDialog::updateUndoButtons()
{
    const bool hasArea = !m_ocmSpotDesigner->isDrafterEmpty();
    m_undoAllButton->Enable(hasArea);
    m_undoButton->Enable(hasArea);
}

void UCMSpotDialog::onImageButton()
{
    storeSettings();
    platform::takeFocusFromControls(*this);
}

void UCMSpotDialog::onMenuButton()
{
    PopupMenu(&m_popupMenu);
    platform::takeFocusFromControls(*this);
}

void UCMSpotDialog::onShowContour()
{
    // Stored first, because options() below reads the environment and not the check box.
    storeSettings();
    const WaitCursor waitCursor;
    m_ocmSpotDesigner->setContourVisible(options().showContour);
}

// Posts a refresh only if Preview is now on and marks have changed meanwhile. Switching it on with
// nothing pending causes no cut, and switching it off forgets earlier changes, so only marks made
// afterwards count.
void UCMSpotDialog::onPreview()
{
    storeSettings();
    // Posted, so that a cut that fails leads to the error phase like any other.
    if (options().preview && m_previewPending)
        postCommand(EVENT_REFRESH);
    else
        m_previewPending = false;
}

void UCMSpotDialog::onKeepDotLine()
{
    applyKeepDotLine();
    // The markers are drawn only when the box is switched on; options() already holds the new
    // value, as applyKeepDotLine has stored it.
    if (options().keepDotLine)
        m_ocmSpotDesigner->drawMarkers(true);
}

void UCMSpotDialog::applyKeepDotLine()
{
    // What cannot be seen cannot be deleted.
    const bool keep = m_keepDotLineCheck->GetValue();
    // options() still holds the values from before the click. If Delete was active and Outside
    // came before it, clearing the box selects Outside again.
    if (!keep && options().correctiveOp == CorrectiveOp::Delete)
        m_correctiveOp->setSelection(static_cast<int>(options().lastInsideOutside));
    // Must precede storeSettings, which reads deleteEnabled from this button.
    deleteButton().Enable(keep);
    storeSettings();
}

void UCMSpotDialog::onUndoAll()
{
    // Nothing is posted unless the user agrees, so declining leaves the drafted work as it is.
    if (confirm(*this, _("This operation cannot be undone.\nIs it OK to continue the operation?"), _("Alert")))
        postCommand(EVENT_UNDO_ALL);
}
