#pragma once

#include "comenvironment.h"
#include "hostref.h"

/// A colour that keeps its colour space alive.
struct ColorSpec
{
    Ref<PDEColorSpace> space;
    decltype(PDEColorSpec::value) value{};
};

/// DeviceRGB or DeviceCMYK.
Ref<PDEColorSpace> createDeviceSpace(std::string_view name);

/// The colour of an editing mark, in DeviceRGB.
ColorSpec makeRGBColorSpec(const RGBColor& color);

inline constexpr RGBColor RGB_BLACK{0, 0, 0};
inline constexpr RGBColor RGB_WHITE{255, 255, 255};

/// Opaque paint that overprints, or knocks out.
Ref<PDEExtGState> createOverprintState(PDDoc document, bool overprint);

/// A graphic state that keeps alive the objects that were set in it.
class GraphicState : public PDEGraphicState
{
public:
    /// Fill and stroke in one colour: a solid line of 1 point, miter limit 10, flatness 1, knocking out.
    explicit GraphicState(const ColorSpec& color);

    /// The state that was read from an element, which must outlive this one.
    explicit GraphicState(const PDEGraphicState& state) : PDEGraphicState(state) {}

    GraphicState& setFill(const ColorSpec& color);
    GraphicState& setStroke(const ColorSpec& color);
    GraphicState& setColor(const ColorSpec& color) { return setFill(color).setStroke(color); }
    GraphicState& setExtGState(Ref<PDEExtGState> state);

private:
    Ref<PDEColorSpace> m_fillSpace;
    Ref<PDEColorSpace> m_strokeSpace;
    Ref<PDEExtGState> m_extGState;
};

/// Reads a path's state, lets `change` alter it and sets it back.
template <typename Change>
void changeGraphicState(PDEPath path, Change&& change)
{
    GraphicState state(PDEElementGetGState(path));
    change(state);
    PDEElementSetGState(path, state);
}
