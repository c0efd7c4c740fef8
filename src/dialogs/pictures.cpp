#include "pictures.h"

#include "colorconversion.h"
#include "comcolor.h"
#include "comenvironment.h"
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
    return new wxBitmapComboBox(parent, wxID_ANY, {}, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_READONLY);
}

wxBitmapComboBox* createPaletteCombo(wxWindow* parent, int selected)
{
    wxBitmapComboBox* combo = createSwatchCombo(parent);
    for (int index = 0; index < PALETTE_COLOR_COUNT; ++index) {
        const COMColor color(index);
        combo->Append(color.getName(), wxBitmap(createSwatch(color.getRGB())));
    }
    combo->SetSelection(selected);
    combo->SetMinSize(wxDefaultSize);
    combo->InvalidateBestSize();
    return combo;
}
