#pragma once

#include "model/content.h"
#include "model/path.h"
#include "model/text.h"
#include "write/operatorstream.h"

namespace host::pdf {

/// How an element that we made to overprint is written.
enum class OverprintStyle
{
    Plain,
    /// For a page that is composited in RGB. There Ghostscript lets a merely overprinting text knock out, and prints
    /// see-through artwork beneath any overprinting element as if it were opaque. The element is painted in an
    /// isolated group of its own that blends by Darken (`groupBlend`), and overprints within it. On any other page the
    /// group would bring in transparency.
    Darkening,
    /// For any other page with transparency, where Ghostscript lets a merely overprinting text that fills or only
    /// strokes wipe out the process inks of see-through artwork beneath it. A fill of the text's box within the text as
    /// a clip prints the same as the text that fills; a text that only strokes is written as one that also fills, in
    /// a colour that paints nothing (`emptyPattern`). The reader takes either for the text again.
    Clipping,
};

/// Turns elements into a content stream, in which `q`, marked content and text objects nest properly.
///
/// Only `Q` takes back a clip, an extended state or a matrix, so these are set on a stack of saved levels, the
/// dearest lowest: the clips, then the extended state, then the matrix. Going from one element to the next gives up
/// only the levels that do not suit it.
class ContentWriter
{
public:
    static std::string write(const Content& content, PageResources& resources, OverprintStyle overprintStyle);

private:
    /// The state in force between one `q` and the next.
    struct Level
    {
        enum class Purpose
        {
            Clip,
            ExtGState,
            Transform,
        };

        Purpose purpose = Purpose::Clip;
        const Clip* clip = nullptr;
        const ExtGState* extGState = nullptr;
        TransformPtr transform;
        StatePtr paint = initialState(); ///< its text state and extended state don't count
        TextState text;
    };

    /// How far a text object has got.
    struct TextProgress
    {
        const Glyphs* previous = nullptr; ///< null before BT
        bool isLineDisplaced = false;     ///< the line was started at the pen, not at its true start
    };

    ContentWriter(PageResources& resources, OverprintStyle overprintStyle)
        : m_resources(resources), m_out(resources), m_overprintStyle(overprintStyle)
    {
    }

    // contentwriter.cpp
    void writeContent(const Content& content);
    void writeContainer(const Container& container);
    static const ExtGState* writtenState(const ExtGState* extGState);
    bool needsGroup(const ExtGState* extGState) const;
    void writeInGroup(const Element& element, const GraphicState& paint);
    void writePath(const Path& path);
    void paint(const Outline& outline, PaintOp paintOp);
    void writeVerbatim(const Verbatim& element);
    void writeText(const Text& text);
    bool canWriteAsClipAndFill(const Text& text) const;
    bool canWriteAsFillingNothing(const TextRun& run, TextRenderMode mode) const;
    void writeAsClipAndFill(const Text& text);
    void writeClipShape(const Element& shape);
    void writeRun(const TextRun& run, TextRenderMode mode, TextProgress& progress);
    void moveToRun(const Glyphs& glyphs, TextProgress& progress);

    // contentwriter_levels.cpp
    Level& top() { return m_levels.back(); }
    bool canRestore() const { return m_levels.size() > m_floor; }
    void save(Level::Purpose purpose);
    void restore();
    void renewExtGState(const ExtGState& extGState);
    /// Sets the levels for an element that is painted in `paint`.
    void enter(const Placement& placement, const ExtGState* extGState, const GraphicState& paint);
    void enterClip(const Clip* clip);
    void enterExtGState(const ExtGState* extGState, const GraphicState& paint);
    void moveTo(const TransformPtr& transform);
    void setColors(const GraphicState& paint);
    void setPaint(const StatePtr& state);
    void setText(const TextState& state);

    PageResources& m_resources;
    OperatorStream m_out;
    OverprintStyle m_overprintStyle;
    std::vector<Level> m_levels{1};
    /// How many levels were open when the current container began. These are neither restored nor changed.
    std::size_t m_floor = 1;
};

/// The narrowest clip that both were narrowed from, or are. Null stands for no clip.
const Clip* commonClip(const Clip* first, const Clip* second);

} // namespace host::pdf
