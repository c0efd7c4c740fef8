#pragma once

// The state in which an element is painted. Its parts never change once they are in use, so elements share them.

#include "model/handles.h"
#include "model/resource.h"
#include "pdfgeometry.h"
#include "sdkdocument.h"

namespace host::pdf {

struct Transform;
/// Null stands for page space.
using TransformPtr = std::shared_ptr<const Transform>;

/// A matrix with the `cm` steps that led to it. Engines round each in their own way, and a picture can jump by a
/// pixel when the steps are replaced by their product, so the steps are kept.
struct Transform
{
    TransformPtr parent;
    Matrix step;
    Matrix total;
    int depth = 1;
};

/// A long history is folded into one step.
TransformPtr concatenate(const TransformPtr& transform, const Matrix& step);
const Matrix& matrixOf(const TransformPtr& transform);
/// Whether further steps, or none, lead from one to the other.
bool leadsTo(const TransformPtr& from, const TransformPtr& to);

struct ColorSpace : Object
{
    std::string family;   ///< set for the spaces that need no resource: the device spaces and Pattern
    ResourcePtr resource; ///< set for the others
    ResourcePtr pattern;  ///< a pattern space carries the pattern chosen in it
    int components = 0;
    bool isPattern = false;
    bool isTint = false; ///< its components start at 1

    /// Null for a name that is not that of a device space.
    static std::shared_ptr<ColorSpace> device(std::string_view name);
};

using ColorValues = std::vector<double>;

struct Color
{
    std::shared_ptr<ColorSpace> space = ColorSpace::device("DeviceGray");
    ColorValues values{0.0}; ///< empty for the space's initial colour

    bool operator==(const Color& other) const;
};

struct Dash
{
    std::vector<double> lengths;
    double phase = 0;

    bool operator==(const Dash&) const = default;
};

struct FontChoice
{
    ResourcePtr font;
    double size = 0;

    bool operator==(const FontChoice&) const = default;
};

struct TextState
{
    FontChoice font;
    double characterSpacing = 0;
    double wordSpacing = 0;
    double horizontalScale = 100;
    double leading = 0;
    double rise = 0;
    TextRenderMode renderMode = TextRenderMode::Fill;

    bool operator==(const TextState&) const = default;
};

struct ExtGState;

struct GraphicState
{
    Color fill;
    Color stroke;
    double lineWidth = 1;
    double miterLimit = 10;
    double flatness = 1;
    LineCap lineCap = LineCap::Butt;
    LineJoin lineJoin = LineJoin::Miter;
    Dash dash;
    std::string renderIntent = "RelativeColorimetric";
    TextState text;
    std::shared_ptr<ExtGState> extGState;

    /// With the extended states compared by identity.
    bool operator==(const GraphicState&) const = default;
};

using StatePtr = std::shared_ptr<const GraphicState>;

/// The state in which a page begins.
const StatePtr& initialState();

/// The dictionaries of our own making, see overprint.h.
enum class OwnState
{
    None,
    Overprint,
    GroupBlend,
};

/// One dictionary for the `gs` operator.
struct StateDictionary
{
    ResourcePtr resource;
    /// One bit for each parameter that it sets and GraphicState has no member for.
    std::uint32_t parameters = 0;
    /// What it does to the members of GraphicState.
    std::vector<std::function<void(GraphicState&)>> settings;
    OwnState own = OwnState::None;
};

/// The parameters that only `gs` can set, as the dictionaries that still have a say in them, oldest first.
struct ExtGState : Object
{
    std::vector<std::shared_ptr<const StateDictionary>> dictionaries;
    /// Where there is a soft mask, the matrix that it is bound to.
    std::optional<TransformPtr> maskTransform;
    bool isInUse = false;

    /// Adds a dictionary and forgets those that it leaves without effect.
    void add(std::shared_ptr<const StateDictionary> dictionary);
};

/// Either may be null.
bool haveSameEffect(const ExtGState* first, const ExtGState* second);

} // namespace host::pdf
