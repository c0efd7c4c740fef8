/*
 * Moves a set of colours and sizes between the settings store and seven combos. The constructor
 * creates the controls before it loads the settings, because loading selects items in combos that
 * must already exist. A colour is stored as the position of its palette item and passes through
 * unchanged, while a size is translated by MARK_SIZES in both directions. Saving is handed over as
 * the callback of the OK button and reads all the combos at once, so no change is written while
 * the user is still choosing.
 */
#include "ucmenvironmentdialog.h"

#include "comenvironment.h"
#include "pictures.h"

#include <wx/intl.h>

#include <array>

namespace {

/// The value that each item of a size combo stands for.
constexpr std::array MARK_SIZES{MARK_SIZE_LARGE, MARK_SIZE_MEDIUM, MARK_SIZE_SMALL};

/// The first item stands in for a size that has none.
int findClientDataIndex(int size)
{
    // The position in the array doubles as the item number: MARK_SIZE_MEDIUM is found at 1, which
    // selects the second item. A size that is not in the array selects item 0, and OK then stores
    // MARK_SIZE_LARGE in its place.
    const auto found = std::ranges::find(MARK_SIZES, size);
    return found == MARK_SIZES.end() ? 0 : static_cast<int>(found - MARK_SIZES.begin());
}

} // namespace

UCMEnvironmentDialog::UCMEnvironmentDialog(wxWindow* parent)
    : UCMModalDialog(parent, withProductName(_("%ProductName Preferences")))
{
    createControls();
    loadSettings();
}

void UCMEnvironmentDialog::createControls()
{
    auto* settings = new wxBoxSizer(wxVERTICAL);
    settings->Add(createColorSettings(), wxSizerFlags().Expand());
    settings->AddSpacer(WINDOW_BORDER);
    settings->Add(createSizeSettings(), wxSizerFlags().Expand());
    setContentBesideButtons(settings, [this] { saveSettings(); });
}

wxSizer* UCMEnvironmentDialog::createColorSettings()
{
    auto* group = new GroupBox(this, _("Color Settings"));
    m_rangeLineColorCombo = addColorCombo(*group, _("Color of Surrounding Line"));
    m_insideColorCombo = addColorCombo(*group, _("Color to Specify Inside"));
    m_outsideColorCombo = addColorCombo(*group, _("Color to Specify Outside"));
    m_outlineColorCombo = addColorCombo(*group, _("Contour Line Color"));
    return group;
}

wxSizer* UCMEnvironmentDialog::createSizeSettings()
{
    // Both lists must keep the order of MARK_SIZES, since only the position ties a name to its
    // value. Thin, for example, is item 2 and is saved as MARK_SIZE_SMALL.
    const std::vector<wxString> dotSizes{_("Large"), _("Medium"), _("Small")};
    const std::vector<wxString> weights{_("Thick"), _("Medium"), _("Thin")};

    auto* group = new GroupBox(this, _("Dot Size/Line Weight"));
    m_dotSizeCombo = addSizeCombo(*group, _("Dot Size"), dotSizes);
    m_lineWeightCombo = addSizeCombo(*group, _("Line Segment Weight"), weights);
    m_outlineWeightCombo = addSizeCombo(*group, _("Contour Line Weight"), weights);
    return group;
}

wxBitmapComboBox* UCMEnvironmentDialog::addColorCombo(wxSizer& group, const wxString& label)
{
    group.Add(createLabel(this, label), columnItem());
    wxBitmapComboBox* combo = createPaletteCombo(this);
    group.Add(combo, columnItem().Expand());
    return combo;
}

wxBitmapComboBox* UCMEnvironmentDialog::addSizeCombo(wxSizer& group, const wxString& label,
                                                     const std::vector<wxString>& names)
{
    group.Add(createLabel(this, label), columnItem());
    wxBitmapComboBox* combo = createTextCombo(this, names);
    group.Add(combo, columnItem().Expand());
    return combo;
}

void UCMEnvironmentDialog::loadSettings()
{
    const EnvironmentSetting setting = environment().getEnvironmentSetting();
    // The stored number is the item number itself, so reordering the palette items would change
    // what existing settings mean.
    m_rangeLineColorCombo->SetSelection(setting.colorProcessingRangeLine);
    m_insideColorCombo->SetSelection(setting.colorInside);
    m_outsideColorCombo->SetSelection(setting.colorOutside);
    m_outlineColorCombo->SetSelection(setting.colorOutline);
    m_dotSizeCombo->SetSelection(findClientDataIndex(setting.sizeDot));
    m_lineWeightCombo->SetSelection(findClientDataIndex(setting.sizeLine));
    m_outlineWeightCombo->SetSelection(findClientDataIndex(setting.sizeOutline));
}

void UCMEnvironmentDialog::saveSettings()
{
    // A combo without a selection gives -1, which at() takes as an index far beyond the end. It
    // throws while the argument is still being built, so the store is not called with half a
    // setting.
    environment().setEnvironmentSetting({.colorProcessingRangeLine = m_rangeLineColorCombo->GetSelection(),
                                         .colorInside = m_insideColorCombo->GetSelection(),
                                         .colorOutside = m_outsideColorCombo->GetSelection(),
                                         .colorOutline = m_outlineColorCombo->GetSelection(),
                                         .sizeDot = MARK_SIZES.at(m_dotSizeCombo->GetSelection()),
                                         .sizeLine = MARK_SIZES.at(m_lineWeightCombo->GetSelection()),
                                         .sizeOutline = MARK_SIZES.at(m_outlineWeightCombo->GetSelection())});
}
