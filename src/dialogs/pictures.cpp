/*
 * Turns PNG files of the resource folder and colours into the bitmaps, swatches and combo boxes of
 * the dialogs. Files are read in loadPicture, which answers a failure with an invalid bitmap. The
 * text and palette combo boxes both start as a swatch combo box and then get a minimum width
 * measured from their widest text.
 */
#include "pictures.h"

#include "colorconversion.h"
#include "comcolor.h"
#include "comenvironment.h"
#include "controls.h"
#include "nativewindow.h"
#include "picturecombo.h"
#include "platformpaths.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/statbmp.h>

namespace {

/// What a combo box needs beyond its widest text, or with swatches beyond a button of that text. In pixels.
constexpr int COMBO_EXTRA_WIDTH = 60;

} // namespace

wxBitmap loadPicture(std::string_view fileName)
{
    // wxImage decodes PNG only with this handler registered. The check keeps later calls from
    // adding another.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);

    // Holds back log messages until the function returns, so a missing file opens no message box.
    const wxLogNull silence;
    const std::string path = platform::joinPath(environment().getResourcePath(), fileName);
    const wxImage image(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

wxWindow* createPicture(wxWindow* parent, std::string_view fileName, const wxSize& size)
{
    auto* picture = new wxStaticBitmap(parent, wxID_ANY, loadPicture(fileName));
    // Set apart from the picture, so the space is kept even if the file cannot be loaded.
    picture->SetMinSize(size);
    return picture;
}

wxColour toColour(const RGBColor& color)
{
    // Clamped before the cast, as converting a double that is out of range is undefined. 12.9
    // gives 12, and -3 gives 0.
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
    // A size of 30 pastes a square of 28 at (1, 1), which leaves one black pixel on each side. The
    // size must be greater than 2.
    swatch.Paste(createSwatch(spotColorToRgb(color), size - 2), 1, 1);
    return swatch;
}

wxBitmapComboBox* createSwatchCombo(wxWindow* parent)
{
    auto* combo = new platform::PictureCombo(parent);
    platform::ellipsizeItems(*combo);
    return combo;
}

wxBitmapComboBox* createTextCombo(wxWindow* parent, const std::vector<wxString>& items)
{
    wxBitmapComboBox* combo = createSwatchCombo(parent);
    for (const wxString& item : items)
        combo->Append(item);
    combo->SetMinSize({getMaxControlWidth(parent, items, ControlKind::StaticText) + COMBO_EXTRA_WIDTH, wxDefaultCoord});
    return combo;
}

wxBitmapComboBox* createPaletteCombo(wxWindow* parent)
{
    wxBitmapComboBox* combo = createSwatchCombo(parent);
    std::vector<wxString> names;
    for (int index = 0; index < PALETTE_COLOR_COUNT; ++index) {
        const COMColor color(index);
        combo->Append(color.getName(), wxBitmap(createSwatch(color.getRGB())));
        names.push_back(color.getName());
    }
    combo->SetMinSize({getMaxControlWidth(parent, names, ControlKind::Button) + COMBO_EXTRA_WIDTH, wxDefaultCoord});
    return combo;
}
