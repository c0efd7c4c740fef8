#include "comcolor.h"

#include <wx/translation.h>

namespace {

struct PaletteRow
{
    const char* name;
    RGBColor color;
};

/// In the order of PaletteIndex.
constexpr PaletteRow PALETTE[] = {
    {wxTRANSLATE("Light Blue"), {74, 133, 255}}, {wxTRANSLATE("Light Red"), {255, 74, 74}},
    {wxTRANSLATE("Green"), {74, 255, 74}},       {wxTRANSLATE("Medium Blue"), {74, 74, 255}},
    {wxTRANSLATE("Yellow"), {255, 255, 74}},     {wxTRANSLATE("Magenta"), {255, 74, 255}},
    {wxTRANSLATE("Cyan"), {74, 255, 255}},       {wxTRANSLATE("Light Gray"), {133, 133, 133}},
    {wxTRANSLATE("Black"), {0, 0, 0}},           {wxTRANSLATE("Unknown"), {-255, -255, -255}},
};
static_assert(std::size(PALETTE) == PALETTE_UNKNOWN + 1);

} // namespace

void COMColor::setColor(int index)
{
    m_index = isPaletteColor(index) ? index : PALETTE_UNKNOWN;
}

wxString COMColor::getName() const
{
    return wxGetTranslation(PALETTE[m_index].name);
}

RGBColor COMColor::getRGB() const
{
    return PALETTE[m_index].color;
}
