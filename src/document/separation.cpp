#include "separation.h"

#include "logutil/logutil.h"
#include "pagecontent.h"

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
    put(parameters, "WhitePoint", createNumberArray(document, {0.964203f, 1, 0.824905f}));
    put(parameters, "Range", createNumberArray(document, {-128, 127, -128, 127}));
    put(parameters, "BlackPoint", createNumberArray(document, {0, 0, 0}));

    const Ref array(CosNewArray(document));
    CosArrayAppend(array, Ref(CosNewName(document, ASAtomFromString("Lab"))));
    CosArrayAppend(array, parameters);
    return Ref(PDEColorSpaceCreateFromCosObj(array));
}

Alternate createAlternate(CosDoc document, ColorMode colorMode)
{
    const auto deviceSpace = [](std::string_view name) {
        return Ref(PDEColorSpaceCreateFromName(ASAtomFromString(name)));
    };
    if (colorMode == ColorMode::CMYK)
        return {deviceSpace("DeviceCMYK"), {0, 0, 0, 0}, {0, 1, 0, 1, 0, 1, 0, 1}, FOUR_COMPONENT_TEXT};
    if (colorMode == ColorMode::Lab)
        return {createLabColorSpace(document), {100, 0, 0}, {0, 100, -128, 127, -128, 127}, THREE_COMPONENT_TEXT};
    return {deviceSpace("DeviceRGB"), {1, 1, 1}, {0, 1, 0, 1, 0, 1}, THREE_COMPONENT_TEXT};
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

Ref<PDEColorSpace> createSeparation(CosDoc document, const COMSeparationColor& color)
{
    const Alternate alternate = createAlternate(document, color.colorMode);
    const Ref<CosObj> tintTransform = createTintTransform(document, alternate, color);
    return Ref(PDEColorSpaceCreate({ASAtomFromString(color.colorName), alternate.space, tintTransform}));
}

} // namespace

ColorSpec makeSpotColorSpec(PDDoc document, const ToolColorSetting& choice)
{
    const COMSeparationColor color = environment().getSeparationColor(choice);
    logutil::require(!color.colorName.empty(), ERROR_UNEXPECTED, "!color.colorName.empty()");

    return logutil::reportingOutOfMemory([&] {
        return ColorSpec{createSeparation(PDDocGetCosDoc(document), color), {FloatToASFixed(choice.tint / 100.0)}};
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

Ref<PDEElement> SpotInk::paintCopy(PDEElement element) const
{
    // A text is copied too, not built again run by run: positions that passed through fixed point and the host's
    // glyph widths would drift off the artwork.
    Ref<PDEElement> copy = copyElement(element);
    if (PDEObjectGetType(copy) == ElementType::Text) {
        for (int run = 0, runs = PDETextGetNumRuns(copy); run < runs; ++run)
            PDETextRunSetGState(copy, run, inked(PDETextGetGState(copy, run)));
    } else {
        PDEElementSetGState(copy, inked(PDEElementGetGState(copy)));
    }
    return copy;
}

GraphicState SpotInk::inked(const PDEGraphicState& state) const
{
    return GraphicState(state).setColor(m_color).setExtGState(m_overprint);
}
