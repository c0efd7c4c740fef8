#pragma once

#include "colorconversion.h"
#include "sliderfield.h"
#include "ucmmodaldialog.h"

#include <wx/combobox.h>

#include <array>
#include <optional>
#include <vector>

/// The dialog in which one spot colour is defined. It keeps the colour in all three modes, and shows and saves the one
/// that is chosen. Whoever opens it hears of a saved colour from the settings store.
class UCMColorEditPanel : public UCMModalDialog
{
public:
    UCMColorEditPanel(wxWindow* parent, bool addMode);

    /// Call it once, before the dialog runs: with the colour to change, or with COLOR_ID_NONE in add mode.
    void loadColor(int colorID);

private:
    /// The rows of one colour mode, in the order of its components.
    struct ComponentGroup
    {
        wxSizer* sizer = nullptr;
        std::vector<SliderField*> fields;
    };

    wxSizer* createNameAndModeRows();
    wxSizer* createColorGroup();
    void createComponentRows();
    ComponentGroup& group(ColorMode mode) { return m_groups.at(static_cast<int>(mode)); }
    ColorMode selectedMode() const;
    void onTyped(ColorMode mode);
    void onColorModeSelected();
    void showModeRows();

    static std::string makeDefaultName();
    void showColor(const COMColorInfo& color);

    void convertFromGroup(ColorMode mode);
    void convertFromRGB();
    void convertFromCMYK();
    void convertFromLab();
    std::vector<double> sliderValues(ColorMode mode);
    RGBColor sliderRGB();
    void setWholeValues(ColorMode mode, const std::vector<double>& values);
    void setRGBControls(const RGBColor& rgb);
    void setCMYKControls(const CMYKFraction& cmyk);
    void setLabControls(const LabColor& lab);
    void updatePreview();

    void onOk();
    bool checkName();
    COMColorInfo readColorInfo();
    void commitColor();

    const bool m_isAddMode;
    /// As it was loaded. What the dialog does not write is saved from here.
    COMColorInfo m_editedColor;
    CustomTextCtrl* m_nameText = nullptr;
    wxComboBox* m_colorModeCombo = nullptr;
    wxWindow* m_previewPanel = nullptr;
    wxSizer* m_rowGroupSizer = nullptr;
    /// By colour mode.
    std::array<ComponentGroup, 3> m_groups;
    /// The mode in which something has been typed that the other two have not followed yet.
    std::optional<ColorMode> m_unconvertedMode;
};
