#include "separation.h"

#include "comenvironment.h"
#include "logutil/logutil.h"

#include <vector>

namespace {

using Numbers = std::vector<float>;

/// What a spot colour is shown in where its ink is not to be had.
struct Alternate
{
    Ref<PDEColorSpace> space;
    Numbers white;
    Numbers range;
    std::string_view streamText; ///< part of the stored form; an exponential function does not read it
};

constexpr std::string_view THREE_COMPONENT_TEXT = "{1.0 exch sub 1.0 1.0}";
constexpr std::string_view FOUR_COMPONENT_TEXT = "{1.0 exch sub 0.0 0.0 0.0}";
constexpr int EXPONENTIAL_FUNCTION = 2;
const Numbers D50_WHITE_POINT{0.964203f, 1, 0.824905f};

Ref<CosObj> createNumberArray(CosDoc document, const Numbers& numbers)
{
    Ref array(CosNewArray(document));
    for (const float number : numbers)
        CosArrayAppend(array, Ref(CosNewFloat(document, number)));
    return array;
}

void put(CosObj dictionary, std::string_view key, CosObj value)
{
    CosDictPut(dictionary, ASAtomFromString(key), value);
}

Ref<PDEColorSpace> createLabColorSpace(CosDoc document)
{
    const Ref parameters(CosNewDict(document));
    put(parameters, "WhitePoint", createNumberArray(document, D50_WHITE_POINT));
    put(parameters, "Range", createNumberArray(document, {LAB_AB_MIN, LAB_AB_MAX, LAB_AB_MIN, LAB_AB_MAX}));
    put(parameters, "BlackPoint", createNumberArray(document, {0, 0, 0}));

    const Ref array(CosNewArray(document));
    CosArrayAppend(array, Ref(CosNewName(document, ASAtomFromString("Lab"))));
    CosArrayAppend(array, parameters);
    return Ref(PDEColorSpaceCreateFromCosObj(array));
}

/// A straight line from the alternate's white at tint 0 to the colour at tint 1.
Ref<CosObj> createTintTransform(CosDoc document, const Alternate& alternate, const COMSeparationColor& color)
{
    const Numbers components(color.components.begin(), color.components.begin() + alternate.white.size());

    const Ref function(CosNewDict(document));
    put(function, "C0", createNumberArray(document, alternate.white));
    put(function, "C1", createNumberArray(document, components));
    put(function, "Domain", createNumberArray(document, {0, 1}));
    put(function, "FunctionType", Ref(CosNewInteger(document, EXPONENTIAL_FUNCTION)));
    put(function, "N", Ref(CosNewInteger(document, 1)));
    put(function, "Range", createNumberArray(document, alternate.range));
    return Ref(CosNewStream(document, alternate.streamText, function));
}

Ref<PDEColorSpace> createSeparationOver(CosDoc document, const COMSeparationColor& color, const Alternate& alternate)
{
    const Ref<CosObj> tintTransform = createTintTransform(document, alternate, color);
    return Ref(PDEColorSpaceCreate({ASAtomFromString(color.colorName), alternate.space, tintTransform}));
}

Ref<PDEColorSpace> createSeparationRGB(CosDoc document, const COMSeparationColor& color)
{
    return createSeparationOver(document, color,
                                {.space = createDeviceSpace("DeviceRGB"),
                                 .white = {1, 1, 1},
                                 .range = {0, 1, 0, 1, 0, 1},
                                 .streamText = THREE_COMPONENT_TEXT});
}

Ref<PDEColorSpace> createSeparationCMYK(CosDoc document, const COMSeparationColor& color)
{
    return createSeparationOver(document, color,
                                {.space = createDeviceSpace("DeviceCMYK"),
                                 .white = {0, 0, 0, 0},
                                 .range = {0, 1, 0, 1, 0, 1, 0, 1},
                                 .streamText = FOUR_COMPONENT_TEXT});
}

Ref<PDEColorSpace> createSeparationLab(CosDoc document, const COMSeparationColor& color)
{
    return createSeparationOver(document, color,
                                {.space = createLabColorSpace(document),
                                 .white = {LAB_L_MAX, 0, 0},
                                 .range = {0, LAB_L_MAX, LAB_AB_MIN, LAB_AB_MAX, LAB_AB_MIN, LAB_AB_MAX},
                                 .streamText = THREE_COMPONENT_TEXT});
}

Ref<PDEColorSpace> createSeparation(CosDoc document, const COMSeparationColor& color)
{
    switch (color.colorMode) {
    case ColorMode::CMYK:
        return createSeparationCMYK(document, color);
    case ColorMode::Lab:
        return createSeparationLab(document, color);
    default:
        return createSeparationRGB(document, color);
    }
}

} // namespace

ColorSpec makeSpotColorSpec(PDDoc document, const ToolColorSetting& choice)
{
    const COMSeparationColor color = environment().getSeparationColor(choice);
    logutil::require(!color.colorName.empty(), ERROR_UNEXPECTED, "!color.colorName.empty()");
    // Ink of such a name would print on the artwork's plates, or on none. The tools never offer such a colour.
    logutil::require(!isReservedColorantName(color.colorName), ERROR_UNEXPECTED,
                     "!isReservedColorantName(color.colorName)");

    const ASFixed tint = FloatToASFixed(static_cast<double>(choice.tint) / MAX_TINT);
    return logutil::reportingOutOfMemory([&] {
        return ColorSpec{createSeparation(PDDocGetCosDoc(document), color), {tint}};
    });
}

SpotInk::SpotInk(PDDoc document, const ToolColorSetting& choice)
    : m_color(makeSpotColorSpec(document, choice)), m_overprint(createOverprintState(document, choice.overprint))
{
}

GraphicState SpotInk::graphicState() const
{
    return GraphicState(m_color).setExtGState(m_overprint);
}

Ref<PDEPath> SpotInk::colorPath(PDEPath path) const
{
    Ref<PDEPath> copy = copyElement(path);
    PDEElementSetGState(copy, inked(PDEElementGetGState(copy)));
    return copy;
}

Ref<PDEText> SpotInk::colorText(PDEText text) const
{
    // Copied, not built again run by run: positions that passed through fixed point and the host's glyph widths
    // would drift off the artwork.
    Ref<PDEText> copy = copyElement(text);
    for (int run = 0, runs = PDETextGetNumRuns(copy); run < runs; ++run)
        PDETextRunSetGState(copy, run, inked(PDETextGetGState(copy, run)));
    return copy;
}

GraphicState SpotInk::inked(const PDEGraphicState& state) const
{
    return GraphicState(state).setColor(m_color).setExtGState(m_overprint);
}
