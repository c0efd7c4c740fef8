// The spot-colour block of the tool windows.

#include "ucmdialog.h"

#include "logutil/logutil.h"
#include "nativewindow.h"
#include "pictures.h"
#include "sliderfield.h"
#include "ucmcolormanagementpanel.h"

#include <wx/intl.h>

namespace {

constexpr int COMBO_WIDTH = 180;

} // namespace

void UCMDialog::createSpotColorControls(wxSizer* sizer)
{
    wxStaticText* nameLabel = createLabel(this, _("Spot Color Name:"));
    m_spotColorCombo = createSwatchCombo(this);
    m_spotColorCombo->SetMinSize({COMBO_WIDTH, wxDefaultCoord});
    wxButton* manageButton = createButton(this, _("Manage Spot Color"), [this] { onManageSpotColor(); });
    wxStaticText* tintLabel = createLabel(this, _("Tint:"));
    m_tint = new SliderField(this, {.maximum = MAX_TINT, .sliderWidth = COMBO_WIDTH});
    m_tint->Add(createLabel(this, "%"), rowItem());
    m_overprintCheck = createCheckBox(this, _("Overprint"), [this] { notifyColorSettingChanged(); });

    auto* grid = new wxFlexGridSizer(2);
    grid->Add(nameLabel, rowItem());
    grid->Add(createRow({m_spotColorCombo, manageButton}));
    grid->Add(tintLabel, rowItem());
    grid->Add(m_tint);
    sizer->Add(grid);
    sizer->Add(createRow({m_overprintCheck}), wxSizerFlags().Border(wxTOP | wxBOTTOM, BLOCK_BORDER));

    m_spotColorCombo->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { notifyColorSettingChanged(); });
    m_tint->onEntered = [this] { logutil::writeDetail("Tint is %d", m_tint->getValue()); };
    // The field need not lose the focus before the user clicks on the page, so every valid tint counts at once.
    m_tint->onTyped = [this] { notifyColorSettingChanged(); };
    m_tint->onSettled = [this] {
        notifyColorSettingChanged();
        logutil::writeDetail("Tint is %d", m_tint->getValue());
    };

    updateSpotColorList();
    restoreColorSelection();
}

wxSizer* UCMDialog::createObjectColorGroup()
{
    auto* group = new GroupBox(this, _("Object Color"));
    createSpotColorControls(group);
    return group;
}

void UCMDialog::updateSpotColorList()
{
    m_spotColorCombo->Clear();
    m_spotColorIDs.clear();
    for (const COMColorInfo& color : environment().getSpotColorList()) {
        // Only an older settings file holds such a colour. It waits in the colour list to be renamed.
        if (isReservedColorantName(color.getColorName()))
            continue;
        m_spotColorCombo->Append(wxString::FromUTF8(color.getColorName()), wxBitmap(createFramedSwatch(color)));
        m_spotColorIDs.push_back(color.getColorID());
    }
}

void UCMDialog::restoreColorSelection()
{
    setSpotColorSelection(getColorSetting());
    platform::takeFocusFromControls(*this);
}

void UCMDialog::setSpotColorSelection(const ToolColorSetting& color)
{
    // The store takes a tool whose colour was deleted back to Clear, wherever that stands in the list.
    auto entry = std::ranges::find(m_spotColorIDs, color.colorID);
    if (entry == m_spotColorIDs.end())
        entry = std::ranges::find(m_spotColorIDs, COLOR_ID_CLEAR);

    m_spotColorCombo->SetSelection(static_cast<int>(entry - m_spotColorIDs.begin()));
    m_tint->setValue(color.tint);
    m_overprintCheck->SetValue(color.overprint);
}

void UCMDialog::notifyColorSettingChanged()
{
    const int entry = m_spotColorCombo->GetSelection();
    if (entry != wxNOT_FOUND)
        onColorSettingChanged({m_spotColorIDs.at(entry), m_tint->getValue(), m_overprintCheck->GetValue()});
}

void UCMDialog::onManageSpotColor()
{
    openModalDialog<UCMColorManagementPanel>();
}
