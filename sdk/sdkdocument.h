#pragma once

// Documents, pages and page content.
//
// Handles are opaque, compare by identity and are checked: a null, dead or wrongly typed one raises HostError.
// Everything that is a PDEObject is reference-counted. A call with Create, New or Copy in its name hands the caller
// one reference, to be given back with PDERelease. Any other call lends a handle, which lasts as long as something
// holds the object. Whatever an object is added to or set on takes a reference of its own.

#include "sdkbase.h"

#include <array>
#include <cstddef>
#include <vector>

using PDDoc = struct PDDocRec*;
using PDPage = struct PDPageRec*;
using CosDoc = struct CosDocRec*;

// clang-format off
struct PDEObjectRec {};
struct PDEContentRec : PDEObjectRec {};
struct PDEElementRec : PDEObjectRec {};
struct PDEClipRec : PDEObjectRec {};
struct PDEColorSpaceRec : PDEObjectRec {};
struct PDEExtGStateRec : PDEObjectRec {};
struct CosObjRec : PDEObjectRec {};
// clang-format on

using PDEObject = PDEObjectRec*;
using PDEContent = PDEContentRec*;
using PDEElement = PDEElementRec*;
using PDEClip = PDEClipRec*;
using PDEColorSpace = PDEColorSpaceRec*;
using CosObj = CosObjRec*;

/// How paint meets what lies under it: overprint, opacity, blend mode, soft mask, transfer and halftone.
using PDEExtGState = PDEExtGStateRec*;

// Elements of a known type.
using PDEPath = PDEElement;
using PDEText = PDEElement;
using PDEForm = PDEElement;
using PDEContainer = PDEElement;

/// Bits of PDDocGetPermissions.
inline constexpr std::uint32_t PERMISSION_EDIT = 0x08;
inline constexpr std::uint32_t PERMISSION_EDIT_CONTENT = 0x10;

enum class ElementType
{
    Text = 1,
    Path = 2,
    Image = 3,
    Form = 4,
    Container = 12,
    Other = 13, ///< shadings, marked points and whatever else is kept as it is
};

/// Positions for PDEContentAddElem.
inline constexpr int BEFORE_FIRST = -1;
inline constexpr int AFTER_LAST = 0x7FFFFFFE;

enum class PaintOp
{
    None = 0,
    Stroke = 1,
    Fill = 2,
    FillAndStroke = 3,
    EvenOddFill = 4,
    EvenOddFillAndStroke = 5,
};

enum class PathOp : std::int32_t
{
    MoveTo = 0,    ///< x y
    LineTo = 1,    ///< x y
    CurveTo = 2,   ///< first control point, second control point, end point
    CurveToV = 3,  ///< second control point, end point
    CurveToY = 4,  ///< first control point, end point
    Rectangle = 5, ///< x y width height
    ClosePath = 6,
};

/// How many pairs of operands follow the operator in path data.
constexpr int pointCount(PathOp op)
{
    constexpr int counts[] = {1, 1, 3, 2, 2, 2, 0};
    return counts[static_cast<int>(op)];
}

/// A path's segments one after the other, each a PathOp followed by its ASFixed operands.
using PDEPathData = std::vector<std::int32_t>;

struct PDEColorSpec
{
    PDEColorSpace space = nullptr; ///< null stands for black
    std::array<ASFixed, 7> value{};

    bool operator==(const PDEColorSpec&) const = default;
};

struct PDEDash
{
    ASFixed phase = 0;
    std::vector<ASFixed> lengths; ///< empty for a solid line

    bool operator==(const PDEDash&) const = default;
};

enum class LineCap
{
    Butt,
    Round,
    Square,
};

enum class LineJoin
{
    Miter,
    Round,
    Bevel,
};

/// Bits of PDEGraphicState::wasSetFlags.
enum GraphicStateFlag : std::uint32_t
{
    FILL_SPACE_WAS_SET = 0x1,
    FILL_VALUE_WAS_SET = 0x2,
    STROKE_SPACE_WAS_SET = 0x4,
    STROKE_VALUE_WAS_SET = 0x8,
    DASH_WAS_SET = 0x10,
    LINE_WIDTH_WAS_SET = 0x20,
    MITER_LIMIT_WAS_SET = 0x40,
    FLATNESS_WAS_SET = 0x80,
    LINE_CAP_WAS_SET = 0x100,
    LINE_JOIN_WAS_SET = 0x200,
    RENDER_INTENT_WAS_SET = 0x400,
    EXT_GSTATE_WAS_SET = 0x800,
    EVERYTHING_WAS_SET = 0xFFF,
};

/// The host reads a state with every flag set. When it is given one, a member that is zero and whose flag is clear
/// takes PDF's default; every other member counts. Lengths are in the element's own space, before its matrix.
/// The handles in it are borrowed.
struct PDEGraphicState
{
    std::uint32_t wasSetFlags = 0;
    PDEColorSpec fillColorSpec;
    PDEColorSpec strokeColorSpec;
    PDEDash dash;
    ASFixed lineWidth = 0;
    ASFixed miterLimit = 0;
    ASFixed flatness = 0;
    LineCap lineCap = LineCap::Butt;
    LineJoin lineJoin = LineJoin::Miter;
    ASAtom renderIntent = ASAtomNull;
    PDEExtGState extGState = nullptr; ///< null stands for opaque paint that knocks out
};

enum class TextRenderMode
{
    Fill,
    Stroke,
    FillAndStroke,
    Invisible,
    FillAndClip,
    StrokeAndClip,
    FillStrokeAndClip,
    Clip,
};

struct PDETextState
{
    TextRenderMode renderMode = TextRenderMode::Fill;
};

/// What a Separation colour space is made of.
struct PDESeparationColorData
{
    ASAtom name = ASAtomNull;
    PDEColorSpace alternate = nullptr;
    CosObj tintTransform = nullptr;
};

/// The caller's pixels: blue, green and red bytes, the top row first.
struct PDBitmap
{
    int width = 0;
    int height = 0;
    std::size_t bytesPerRow = 0;
    std::uint8_t* pixels = nullptr;
};
