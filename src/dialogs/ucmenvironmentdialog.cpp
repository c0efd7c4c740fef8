#include "ucmenvironmentdialog.h"

#include "comenvironment.h"
#include "pictures.h"

#include <wx/intl.h>

#include <array>

namespace {

/// In the order of a size combo's items.
constexpr std::array MARK_SIZES{MARK_SIZE_LARGE, MARK_SIZE_MEDIUM, MARK_SIZE_SMALL};

/// The first item stands in for a size that has none.
int itemOfSize(int size)
{
    const auto found = std::ranges::find(MARK_SIZES, size);
    return found == MARK_SIZES.end() ? 0 : static_cast<int>(found - MARK_SIZES.begin());
}

} // namespace

UCMEnvironmentDialog::UCMEnvironmentDialog(wxWindow* parent)
    : UCMModalDialog(parent, withProductName(_("%ProductName Preferences")))
{
    auto* settings = new wxBoxSizer(wxVERTICAL);
    settings->Add(createColorSettings(), wxSizerFlags().Expand());
    settings->AddSpacer(WINDOW_BORDER);
    settings->Add(createSizeSettings(), wxSizerFlags().Expand());
    setContentBesideButtons(settings, [this] { saveSettings(); });
}

wxSizer* UCMEnvironmentDialog::createColorSettings()
{
    const EnvironmentSetting setting = environment().getEnvironmentSetting();
    auto* group = new GroupBox(this, _("Color Settings"));
    m_rangeLineColorCombo = addColorCombo(*group, _("Color of Surrounding Line"), setting.colorProcessingRangeLine);
    m_insideColorCombo = addColorCombo(*group, _("Color to Specify Inside"), setting.colorInside);
    m_outsideColorCombo = addColorCombo(*group, _("Color to Specify Outside"), setting.colorOutside);
    m_outlineColorCombo = addColorCombo(*group, _("Contour Line Color"), setting.colorOutline);
    return group;
}

wxSizer* UCMEnvironmentDialog::createSizeSettings()
{
    const EnvironmentSetting setting = environment().getEnvironmentSetting();
    const std::vector<wxString> dotSizes{_("Large"), _("Medium"), _("Small")};
    const std::vector<wxString> weights{_("Thick"), _("Medium"), _("Thin")};

    auto* group = new GroupBox(this, _("Dot Size/Line Weight"));
    m_dotSizeCombo = addSizeCombo(*group, _("Dot Size"), dotSizes, setting.sizeDot);
    m_lineWeightCombo = addSizeCombo(*group, _("Line Segment Weight"), weights, setting.sizeLine);
    m_outlineWeightCombo = addSizeCombo(*group, _("Contour Line Weight"), weights, setting.sizeOutline);
    return group;
}

wxBitmapComboBox* UCMEnvironmentDialog::addColorCombo(wxSizer& group, const wxString& label, int paletteIndex)
{
    group.Add(createLabel(this, label), columnItem());
    wxBitmapComboBox* combo = createPaletteCombo(this, paletteIndex);
    group.Add(combo, columnItem().Expand());
    return combo;
}

wxBitmapComboBox* UCMEnvironmentDialog::addSizeCombo(wxSizer& group, const wxString& label,
                                                     const std::vector<wxString>& names, int size)
{
    group.Add(createLabel(this, label), columnItem());
    wxBitmapComboBox* combo = createTextCombo(this, names);
    combo->SetSelection(itemOfSize(size));
    group.Add(combo, columnItem().Expand());
    return combo;
}

void UCMEnvironmentDialog::saveSettings()
{
    environment().setEnvironmentSetting({.colorProcessingRangeLine = m_rangeLineColorCombo->GetSelection(),
                                         .colorInside = m_insideColorCombo->GetSelection(),
                                         .colorOutside = m_outsideColorCombo->GetSelection(),
                                         .colorOutline = m_outlineColorCombo->GetSelection(),
                                         .sizeDot = MARK_SIZES.at(m_dotSizeCombo->GetSelection()),
                                         .sizeLine = MARK_SIZES.at(m_lineWeightCombo->GetSelection()),
                                         .sizeOutline = MARK_SIZES.at(m_outlineWeightCombo->GetSelection())});
}
