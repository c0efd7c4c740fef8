/*
 * Lets the user define a spot colour as RGB, CMYK or Lab while the sliders of all three modes are
 * kept in step. loadColor fills the controls; after that, typing only marks its mode as
 * unconverted, and leaving the field, moving a slider or choosing another mode converts it to the
 * other two. The preview is painted from the RGB sliders. OK checks the name, puts the fields of
 * the chosen mode into a copy of the loaded colour and hands that to the environment.
 */
#include "ucmcoloreditpanel.h"

#include "comenvironment.h"
#include "guard.h"
#include "pictures.h"

#include <wx/intl.h>
#include <wx/statbox.h>

#include <cmath>

namespace {

/// The longest name that PDF allows a colorant.
constexpr int MAX_NAME_LENGTH = 127;
/// Not translated: it becomes the name of a plate, which is ASCII.
constexpr char DEFAULT_NAME_STEM[] = "New Spot Color ";

// In pixels.
constexpr int NAME_WIDTH = 160;
constexpr int PREVIEW_SIZE = 40;
constexpr int SLIDER_WIDTH = 155;

constexpr SliderField::Format RGB_FORMAT{0, RGB_MAX, SLIDER_WIDTH, 3, NUMERIC_FLAG_NONE};
// Five characters leave room for decimals, as in "12.25", though the slider and the saved colour
// take only the whole part.
constexpr SliderField::Format CMYK_FORMAT{0, CMYK_MAX, SLIDER_WIDTH, 5, NUMERIC_FLAG_DECIMAL};
constexpr SliderField::Format LAB_L_FORMAT{0, LAB_L_MAX, SLIDER_WIDTH, 3, NUMERIC_FLAG_NONE};
// One character more than for L, for the minus sign.
constexpr SliderField::Format LAB_AB_FORMAT{LAB_AB_MIN, LAB_AB_MAX, SLIDER_WIDTH, 4, NUMERIC_FLAG_NEGATIVE};

// Within a mode the order matters: sliderValues, setWholeValues and readColorInfo go by position,
// so swapping two lines would swap their components. wxTRANSLATE only marks a label for
// translation; createComponentRows looks the translation up.
constexpr struct
{
    ColorMode mode;
    const char* label;
    SliderField::Format format;
} COMPONENTS[] = {
    {ColorMode::RGB, wxTRANSLATE("R"), RGB_FORMAT},    {ColorMode::RGB, wxTRANSLATE("G"), RGB_FORMAT},
    {ColorMode::RGB, wxTRANSLATE("B"), RGB_FORMAT},    {ColorMode::CMYK, wxTRANSLATE("C"), CMYK_FORMAT},
    {ColorMode::CMYK, wxTRANSLATE("M"), CMYK_FORMAT},  {ColorMode::CMYK, wxTRANSLATE("Y"), CMYK_FORMAT},
    {ColorMode::CMYK, wxTRANSLATE("K"), CMYK_FORMAT},  {ColorMode::Lab, wxTRANSLATE("L"), LAB_L_FORMAT},
    {ColorMode::Lab, wxTRANSLATE("a"), LAB_AB_FORMAT}, {ColorMode::Lab, wxTRANSLATE("b"), LAB_AB_FORMAT},
};

bool isNameTaken(const std::string& name)
{
    return std::ranges::count(environment().getSpotColorList(), name, &COMColorInfo::getColorName) > 0;
}

// Sets no mode, so the three maxima mean white only as long as a new COMColorInfo starts out in
// RGB.
COMColorInfo whiteNamed(const std::string& name)
{
    COMColorInfo color;
    color.setColorName(name);
    color.setRCL(RGB_MAX);
    color.setGMa(RGB_MAX);
    color.setBYb(RGB_MAX);
    return color;
}

} // namespace

// Only builds the controls. The colour, the selected mode and the choice of visible rows come with
// loadColor.
UCMColorEditPanel::UCMColorEditPanel(wxWindow* parent, bool addMode)
    : UCMModalDialog(parent, addMode ? _("Add New Spot Color") : _("Change Spot Color")), m_isAddMode(addMode)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(createNameAndModeRows(), columnItem().Expand());
    column->Add(createColorGroup(), columnItem(BLOCK_BORDER).Expand());
    column->AddSpacer(BLOCK_BORDER);
    column->Add(createOkCancelButtons(wxHORIZONTAL, [this] { onOk(); }), columnItem().Right());
    setContent(*this, column);
}

void UCMColorEditPanel::loadColor(int colorID)
{
    m_editedColor = m_isAddMode ? whiteNamed(makeDefaultName()) : environment().findColorInfo(colorID);
    showColor(m_editedColor);
    // A built-in colour keeps its name, but its components can still be changed.
    m_nameText->Enable(!isBuiltInColor(colorID));
}

wxSizer* UCMColorEditPanel::createNameAndModeRows()
{
    auto* grid = new wxFlexGridSizer(2, CONTROL_BORDER, BLOCK_BORDER);
    grid->AddGrowableCol(1);

    grid->Add(createLabel(this, _("Name:")), rowItem());
    m_nameText = new CustomTextCtrl(this, wxID_ANY, {}, wxDefaultPosition, {NAME_WIDTH, wxDefaultCoord}, 0,
                                    wxTextValidator(wxFILTER_ASCII));
    // Counted in characters, which for ASCII text are also the bytes of the UTF-8 name that is
    // saved.
    m_nameText->SetMaxLength(MAX_NAME_LENGTH);
    m_nameText->allowOnly([](const wxString& name) { return name.IsAscii(); });
    grid->Add(m_nameText, columnItem().Expand());

    grid->Add(createLabel(this, _("Color Mode:")), rowItem());
    // In the order of ColorMode.
    m_colorModeCombo = createTextCombo(this, {_("RGB"), _("CMYK"), _("Lab")});
    m_colorModeCombo->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { onColorModeSelected(); });
    grid->Add(m_colorModeCombo, rowItem());
    return grid;
}

wxSizer* UCMColorEditPanel::createColorGroup()
{
    auto* box = new wxStaticBoxSizer(wxHORIZONTAL, this);
    m_previewPanel = new wxWindow(this, wxID_ANY, wxDefaultPosition, {PREVIEW_SIZE, PREVIEW_SIZE}, wxBORDER_SIMPLE);
    m_previewPanel->DisableFocusFromKeyboard();
    // Creates m_rowGroupSizer, so it must run before that sizer is added to the box below.
    createComponentRows();

    box->Add(m_previewPanel, wxSizerFlags().Border(wxALL, WINDOW_BORDER));
    box->Add(m_rowGroupSizer, wxSizerFlags(1).Border(wxALL, BLOCK_BORDER));
    return box;
}

void UCMColorEditPanel::createComponentRows()
{
    m_rowGroupSizer = new wxBoxSizer(wxVERTICAL);
    // One grid for each mode, all stacked in the same sizer. showModeRows later leaves a single
    // one visible.
    for (ComponentGroup& rows : m_groups) {
        auto* grid = new wxFlexGridSizer(2);
        grid->AddGrowableCol(1);
        rows.sizer = grid;
        m_rowGroupSizer->Add(grid, wxSizerFlags().Expand());
    }

    const int labelWidth = measureControlWidth("M", ControlKind::StaticText).x;
    for (const auto& component : COMPONENTS) {
        wxStaticText* label = createLabel(this, wxGetTranslation(component.label));
        // At least as wide as an "M", so that the sliders start at the same place in every mode
        // whose labels are no wider than that. A wider label gets the room it needs.
        label->SetMinSize({std::max(labelWidth, label->GetBestSize().x), wxDefaultCoord});
        auto* field = new SliderField(this, component.format);
        // A SliderField is itself a horizontal sizer, so the percent sign simply becomes the last
        // item of its row.
        if (component.mode == ColorMode::CMYK)
            field->Add(createLabel(this, _("%")), rowItem());
        // Typing does not convert yet, as the user may be in the middle of a number. That waits
        // for onSettled, which comes when the field is left or the slider is moved.
        field->onTyped = [this, mode = component.mode] { onTyped(mode); };
        field->onSettled = [this, mode = component.mode] { convertFromGroup(mode); };

        ComponentGroup& rows = group(component.mode);
        rows.sizer->Add(label, rowItem());
        rows.sizer->Add(field, wxSizerFlags().Expand());
        rows.fields.push_back(field);
    }
}

ColorMode UCMColorEditPanel::selectedMode() const
{
    // Relies on the combo box listing the modes in the order of the enum. Before showColor has
    // selected one, the result would be no valid mode.
    return static_cast<ColorMode>(m_colorModeCombo->GetSelection());
}

void UCMColorEditPanel::onTyped(ColorMode mode)
{
    m_unconvertedMode = mode;
    // The preview reads the RGB sliders, so typed RGB values show at once, while typed CMYK or Lab
    // values show after their conversion.
    updatePreview();
}

// The mode can be changed, by the mouse wheel for one, while a field still has the focus.
void UCMColorEditPanel::onColorModeSelected()
{
    // Must come before the rows are switched, so that the newly shown fields already hold the
    // converted colour.
    if (m_unconvertedMode)
        convertFromGroup(*m_unconvertedMode);
    showModeRows();
}

void UCMColorEditPanel::showModeRows()
{
    for (const ComponentGroup& rows : m_groups)
        m_rowGroupSizer->Show(rows.sizer, &rows == &group(selectedMode()));
    // Fits the window to the visible rows again, since CMYK has four and the other modes have
    // three.
    GetSizer()->SetSizeHints(this);
    Layout();
}

std::string UCMColorEditPanel::makeDefaultName()
{
    // Takes the lowest free number: if 1 and 3 are taken, the result ends in 2. The loop ends
    // because the list of colours is finite.
    for (int number = 1;; ++number) {
        std::string name = DEFAULT_NAME_STEM + std::to_string(number);
        if (!isNameTaken(name))
            return name;
    }
}

void UCMColorEditPanel::showColor(const COMColorInfo& color)
{
    m_nameText->ChangeValue(wxString::FromUTF8(color.getColorName()));
    m_colorModeCombo->SetSelection(static_cast<int>(color.getColorMode()));
    // Reads the selection of the combo box, so it has to follow SetSelection.
    showModeRows();

    // The fourth value is used only in CMYK, because setWholeValues stops at the number of fields
    // the mode has.
    const int components[] = {color.getRCL(), color.getGMa(), color.getBYb(), color.getCMYK_K()};
    setWholeValues(color.getColorMode(), {std::begin(components), std::end(components)});
    convertFromGroup(color.getColorMode());
}

// The mode that is being edited is left as the user set it.
void UCMColorEditPanel::convertFromGroup(ColorMode mode)
{
    // The parameter is a copy, so this reset does not affect it even when the caller passed the
    // value of this very member.
    m_unconvertedMode.reset();
    if (mode == ColorMode::RGB)
        convertFromRGB();
    else if (mode == ColorMode::CMYK)
        convertFromCMYK();
    else
        convertFromLab();
    updatePreview();
}

void UCMColorEditPanel::convertFromRGB()
{
    const RGBColor rgb = sliderRGB();
    setCMYKControls(rgbToCmyk(rgb));
    setLabControls(rgbToLab(rgb));
}

void UCMColorEditPanel::convertFromCMYK()
{
    // RGB and Lab are both computed from the CMYK values, not one from the other, so the
    // truncation of one group does not carry over into the next.
    const std::vector<double> values = sliderValues(ColorMode::CMYK);
    const CMYKPercent cmyk{values[0], values[1], values[2], values[3]};
    setRGBControls(cmykToRgb(cmyk));
    setLabControls(cmykToLab(cmyk));
}

void UCMColorEditPanel::convertFromLab()
{
    const std::vector<double> values = sliderValues(ColorMode::Lab);
    const LabColor lab{values[0], values[1], values[2]};
    setRGBControls(labToRgb(lab));
    setCMYKControls(labToCmyk(lab));
}

std::vector<double> UCMColorEditPanel::sliderValues(ColorMode mode)
{
    std::vector<double> values;
    // These are the sliders' whole numbers: a field showing 12.5 counts as 12.
    for (const SliderField* field : group(mode).fields)
        values.push_back(field->getValue());
    return values;
}

RGBColor UCMColorEditPanel::sliderRGB()
{
    const std::vector<double> values = sliderValues(ColorMode::RGB);
    return {values[0], values[1], values[2]};
}

void UCMColorEditPanel::setWholeValues(ColorMode mode, const std::vector<double>& values)
{
    const std::vector<SliderField*>& fields = group(mode).fields;
    // The cast truncates towards zero, so a Lab component of -3.7 is set as -3. setValue calls no
    // listener, so filling one group does not start another conversion. Fewer values than fields
    // would make at() throw.
    for (std::size_t component = 0; component < fields.size(); ++component)
        fields[component]->setValue(static_cast<int>(values.at(component)));
}

void UCMColorEditPanel::setRGBControls(const RGBColor& rgb)
{
    setWholeValues(ColorMode::RGB, {rgb.r, rgb.g, rgb.b});
}

void UCMColorEditPanel::setLabControls(const LabColor& lab)
{
    setWholeValues(ColorMode::Lab, {lab.l, lab.a, lab.b});
}

// The fractions are whole percentages but for the noise of their binary form, which must not show as 7.01 %.
void UCMColorEditPanel::setCMYKControls(const CMYKFraction& cmyk)
{
    // setWholeValues truncates, so rounding has to come first: with a maximum of 100, a fraction
    // of 0.29 gives 28.999999999999996 and would show as 28.
    const auto percent = [](double fraction) { return std::round(fraction * CMYK_MAX); };
    setWholeValues(ColorMode::CMYK, {percent(cmyk.c), percent(cmyk.m), percent(cmyk.y), percent(cmyk.k)});
}

void UCMColorEditPanel::updatePreview()
{
    m_previewPanel->SetBackgroundColour(toColour(sliderRGB()));
    m_previewPanel->Refresh();
}

void UCMColorEditPanel::onOk()
{
    // With a refused name nothing is saved and the dialog stays open for another try.
    if (checkName())
        withFinalStep([this] { commitColor(); }, [this] { finish(); });
}

bool UCMColorEditPanel::checkName()
{
    const std::string name = m_nameText->GetValue().utf8_string();
    if (name.empty()) {
        showError(*this, _("Please enter a name."));
        return false;
    }
    // Also the name that a colour has kept from an older settings file: it can be used only once it is renamed.
    if (isReservedColorantName(name)) {
        showError(*this, _("A spot color cannot be named Cyan, Magenta, Yellow or Black, like a process plate, nor "
                           "All or None, which PDF reserves. Please specify another name."));
        return false;
    }
    // An unchanged name is found in the list as the colour's own entry, so it is not looked up. In
    // add mode this exempts the proposed name, which makeDefaultName found to be free.
    if (name != m_editedColor.getColorName() && isNameTaken(name)) {
        showError(*this, _("There is a spot color with the same name already. Please specify another name."));
        return false;
    }
    return true;
}

COMColorInfo UCMColorEditPanel::readColorInfo()
{
    const std::vector<SliderField*>& fields = group(selectedMode()).fields;
    // Starts from the loaded colour, so that whatever is not set below, such as its ID, is kept.
    // The sliders follow each valid number as it is typed, so a field that still has the focus
    // needs no commit first.
    COMColorInfo color = m_editedColor;
    color.setColorName(m_nameText->GetValue().utf8_string());
    color.setColorType(ColorType::User);
    color.setColorMode(selectedMode());
    color.setRCL(fields.at(0)->getValue());
    color.setGMa(fields.at(1)->getValue());
    color.setBYb(fields.at(2)->getValue());
    // In the other modes the loaded value stays as it was.
    if (selectedMode() == ColorMode::CMYK)
        color.setCMYK_K(fields.at(3)->getValue());
    return color;
}

void UCMColorEditPanel::commitColor()
{
    const COMColorInfo color = readColorInfo();
    // The environment reports failure by its result, which is turned into a message here.
    const bool isSaved = m_isAddMode ? environment().addSpotColor(color) : environment().updateSpotColor(color);
    if (!isSaved)
        showError(*this, m_isAddMode ? _("Failed to add the spot color.") : _("Failed to change the spot color."));
}
