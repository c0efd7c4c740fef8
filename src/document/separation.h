#pragma once

#include "graphicstate.h"

/// A tool's spot colour at its tint, as a Separation colour space of the document whose alternate follows the
/// colour's mode. Raises ERROR_UNEXPECTED when the choice names no colour, or one whose name is reserved
/// (isReservedColorantName).
ColorSpec makeSpotColorSpec(PDDoc document, const ToolColorSetting& choice);

/// A tool's spot colour, tint and overprint, ready to paint any number of elements of one document.
class SpotInk
{
public:
    SpotInk(PDDoc document, const ToolColorSetting& choice);

    /// The state of a new path that is filled and stroked with this ink.
    GraphicState graphicState() const;

    /// A copy in this ink. Its shape, line and clip are exactly those of the element, which stays as it is.
    Ref<PDEPath> colorPath(PDEPath path) const;
    Ref<PDEText> colorText(PDEText text) const;

private:
    GraphicState inked(const PDEGraphicState& state) const;

    ColorSpec m_color;
    Ref<PDEExtGState> m_overprint;
};
