#pragma once

#include "comcolorinfo.h"

#include <wx/bitmap.h>
#include <wx/bmpcbox.h>

#include <string_view>
#include <vector>

/// A PNG file of the resource folder. One that is missing or unreadable gives an invalid bitmap and no message.
wxBitmap loadPicture(std::string_view fileName);

/// A control of that size that shows such a file, or nothing.
wxWindow* createPicture(wxWindow* parent, std::string_view fileName, const wxSize& size);

/// Each component is truncated.
wxColour toColour(const RGBColor& color);

/// The side of the swatches in combo boxes, in pixels.
inline constexpr int COMBO_SWATCH_SIZE = 16;

/// A square of one colour.
wxImage createSwatch(const RGBColor& color, int size = COMBO_SWATCH_SIZE);
/// A square in a spot colour, inside a black frame one pixel wide.
wxImage createFramedSwatch(const COMColorInfo& color, int size = COMBO_SWATCH_SIZE);

/// An empty read-only combo box whose items may have swatches.
wxBitmapComboBox* createSwatchCombo(wxWindow* parent);
/// One that looks the same, of texts alone and with none chosen.
wxBitmapComboBox* createTextCombo(wxWindow* parent, const std::vector<wxString>& items);
/// A combo box of the palette's colours, with none chosen. An item's number is its palette index.
wxBitmapComboBox* createPaletteCombo(wxWindow* parent);
