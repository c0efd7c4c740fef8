#include "pictures.h"

#include "colorconversion.h"
#include "comcolor.h"
#include "comenvironment.h"
#include "nativewindow.h"
#include "platformpaths.h"

#include <wx/image.h>
#include <wx/log.h>

wxBitmap loadPicture(std::string_view fileName)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);

    const wxLogNull silence;
    const std::string path = platform::joinPath(environment().getResourcePath(), fileName);
    const wxImage image(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

wxColour toColour(const RGBColor& color)
{
    const auto channel = [](double value) { return static_cast<unsigned char>(std::clamp<double>(value, 0, RGB_MAX)); };
    return {channel(color.r), channel(color.g), channel(color.b)};
}

wxImage createSwatch(const RGBColor& color, int size)
{
    const wxColour fill = toColour(color);
    wxImage swatch(size, size);
    swatch.SetRGB(wxRect(swatch.GetSize()), fill.Red(), fill.Green(), fill.Blue());
    return swatch;
}

wxImage createFramedSwatch(const COMColorInfo& color, int size)
{
    wxImage swatch = createSwatch(RGBColor{}, size);
    swatch.Paste(createSwatch(spotColorToRgb(color), size - 2), 1, 1);
    return swatch;
}

wxBitmapComboBox* createSwatchCombo(wxWindow* parent)
{
    auto* combo =
        new wxBitmapComboBox(parent, wxID_ANY, {}, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_READONLY);
    platform::ellipsizeItems(*combo);
    return combo;
}

wxBitmapComboBox* createPaletteCombo(wxWindow* parent, int selected)
{
    // For the swatch, the arrow and the frame.
    constexpr int widthBesideName = 80;

    wxBitmapComboBox* combo = createSwatchCombo(parent);
    int nameWidth = 0;
    for (int index = 0; index < PALETTE_COLOR_COUNT; ++index) {
        const COMColor color(index);
        combo->Append(color.getName(), wxBitmap(createSwatch(color.getRGB())));
        nameWidth = std::max(nameWidth, combo->GetTextExtent(color.getName()).x);
    }
    combo->SetSelection(selected);
    combo->SetMinSize({nameWidth + widthBesideName, wxDefaultCoord});
    return combo;
}
