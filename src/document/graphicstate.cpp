/*
 * Makes the colours and graphic states that paths are painted with. The host's state structure
 * holds bare handles, so each setter of GraphicState stores a counted reference in a member and
 * the matching handle in the inherited field. The handles thus stay valid for as long as the
 * GraphicState lives.
 */
#include "graphicstate.h"

Ref<PDEColorSpace> createDeviceSpace(std::string_view name)
{
    return Ref(PDEColorSpaceCreateFromName(ASAtomFromString(name)));
}

ColorSpec makeRGBColorSpec(const RGBColor& color)
{
    // Maps 0 to 0 and RGB_MAX to 1.0. The `double` parameter makes this a real division, where
    // whole numbers would cut nearly every component down to 0.
    const auto component = [](double value) { return FloatToASFixed(value / RGB_MAX); };
    return {createDeviceSpace("DeviceRGB"), {component(color.r), component(color.g), component(color.b)}};
}

Ref<PDEExtGState> createOverprintState(PDDoc document, bool overprint)
{
    Ref state(PDEExtGStateCreateNew(PDDocGetCosDoc(document)));
    PDEExtGStateSetOverprint(state, overprint);
    return state;
}

GraphicState::GraphicState(const ColorSpec& color)
{
    constexpr ASFixed USUAL_MITER_LIMIT = 10 * fixedOne;
    wasSetFlags = FILL_SPACE_WAS_SET | FILL_VALUE_WAS_SET | STROKE_SPACE_WAS_SET | STROKE_VALUE_WAS_SET |
                  LINE_WIDTH_WAS_SET | MITER_LIMIT_WAS_SET | FLATNESS_WAS_SET | EXT_GSTATE_WAS_SET;
    lineWidth = fixedOne;
    miterLimit = USUAL_MITER_LIMIT;
    flatness = fixedOne;
    setColor(color);
}

GraphicState& GraphicState::setFill(const ColorSpec& color)
{
    // The assignment acquires the new space before it releases the old one, so setting the space
    // that is already in place cannot free it.
    m_fillSpace = color.space;
    fillColorSpec = {color.space, color.value};
    return *this;
}

GraphicState& GraphicState::setStroke(const ColorSpec& color)
{
    m_strokeSpace = color.space;
    strokeColorSpec = {color.space, color.value};
    return *this;
}

GraphicState& GraphicState::setExtGState(Ref<PDEExtGState> state)
{
    m_extGState = std::move(state);
    // `state` is empty after the move, so the handle has to come from the member.
    extGState = m_extGState;
    return *this;
}
