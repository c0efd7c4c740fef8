#include "write/contentwriter.h"

#include "model/overprint.h"
#include "sdkhost.h"

#include <cmath>
#include <utility>

namespace host::pdf {

namespace {

/// The clip that everything in the element shares; nothing when it holds only empty containers.
std::optional<const Clip*> sharedClip(const Element& element)
{
    const Container* container = asContainer(element);
    if (!container)
        return element.placement().clip.get();

    std::optional<const Clip*> shared;
    for (const Element& child : container->content().elements())
        if (const auto clip = sharedClip(child))
            shared = shared ? commonClip(*shared, *clip) : *clip;
    return shared;
}

} // namespace

std::string ContentWriter::write(const Content& content, PageResources& resources, OverprintStyle overprintStyle)
{
    ContentWriter writer(resources, overprintStyle);
    writer.writeContent(content);
    return std::move(writer.m_out).take();
}

void ContentWriter::writeContent(const Content& content)
{
    const std::size_t outerFloor = std::exchange(m_floor, m_levels.size());
    for (const Element& element : content.elements()) {
        switch (element.type()) {
        case ElementType::Container:
            writeContainer(static_cast<const Container&>(element));
            break;
        case ElementType::Path:
            writePath(static_cast<const Path&>(element));
            break;
        case ElementType::Text:
            writeText(static_cast<const Text&>(element));
            break;
        default:
            writeVerbatim(static_cast<const Verbatim&>(element));
        }
    }
    while (canRestore())
        restore();
    m_floor = outerFloor;
}

void ContentWriter::writeContainer(const Container& container)
{
    // A clip that is set outside the container can go on serving after it.
    enterClip(sharedClip(container).value_or(top().clip));

    const Snippet& properties = container.properties();
    const bool hasProperties = properties.resource || !properties.before.empty();
    m_out.write(hasProperties ? "BDC" : "BMC", Name{calls::ASAtomGetString(container.tag())}, properties);
    writeContent(container.content());
    m_out.write("EMC");
}

/// Our overprinting state, as read back from a file or made just now, as the one that we write; any other as it is.
const ExtGState* ContentWriter::writtenState(const ExtGState* extGState)
{
    return isOwnOverprint(extGState) ? plainOverprint().get() : extGState;
}

bool ContentWriter::needsGroup(const ExtGState* extGState) const
{
    return m_overprintStyle == OverprintStyle::Darkening && isOwnOverprint(extGState);
}

void ContentWriter::writeInGroup(const Element& element, const GraphicState& paint)
{
    enter(element.placement(), groupBlend().get(), paint);

    // The group starts from the state in force here, but without its blend.
    ContentWriter group(m_resources, OverprintStyle::Plain);
    group.m_levels.front() = top();
    group.m_levels.front().purpose = Level::Purpose::Clip;
    group.m_levels.front().extGState = nullptr;
    m_resources.startForm();
    if (element.type() == ElementType::Path)
        group.writePath(static_cast<const Path&>(element));
    else
        group.writeText(static_cast<const Text&>(element));
    while (group.canRestore())
        group.restore();

    // In the element's own space, with room for what other engines paint beyond the measure; where that cannot be
    // said, a box that holds any page.
    constexpr double ROOM = 0.125;
    constexpr double FAR = 1e6;
    Rect box{-FAR, -FAR, FAR, FAR};
    const Rect page = element.box();
    if (const auto back = element.matrix().inverse(); back && !page.isEmpty()) {
        const double room = std::max(page.width(), page.height()) * ROOM + 1;
        const Rect own = back->bounds(page.grown(room, room));
        if (std::isfinite(own.x0) && std::isfinite(own.y0) && std::isfinite(own.x1) && std::isfinite(own.y1))
            box = own;
    }
    m_out.write("Do", m_resources.finishForm(std::move(group.m_out).take(), box));
}

void ContentWriter::writePath(const Path& path)
{
    if (path.outline().empty())
        return;
    if (needsGroup(path.state()->extGState.get()))
        return writeInGroup(path, *path.state());
    enter(path.placement(), writtenState(path.state()->extGState.get()), *path.state());
    setPaint(path.state());
    // Some engines let the text in a pattern start from the page's text state.
    if (path.state()->fill.space->isPattern || path.state()->stroke.space->isPattern)
        setText(path.state()->text);

    // On a page with transparency, filling and stroking in one step makes a knockout group, and in that Ghostscript
    // wipes out the artwork that was to be overprinted. For opaque paint two steps print the same.
    if (path.isFilled() && path.isStroked() && isOwnOverprint(path.state()->extGState.get())) {
        paint(path.outline(), path.isEvenOdd() ? PaintOp::EvenOddFill : PaintOp::Fill);
        paint(path.outline(), PaintOp::Stroke);
    } else {
        paint(path.outline(), path.paintOp());
    }
}

void ContentWriter::paint(const Outline& outline, PaintOp paintOp)
{
    constexpr std::string_view PAINT_OPERATORS[] = {"n", "S", "f", "B", "f*", "B*"};
    m_out.writeOutline(outline);
    m_out.write(PAINT_OPERATORS[static_cast<int>(paintOp)]);
}

void ContentWriter::writeVerbatim(const Verbatim& element)
{
    enter(element.placement(), element.state()->extGState.get(), *element.state());
    setPaint(element.state());
    if (element.type() == ElementType::Form)
        setText(element.state()->text);
    m_out.write("", element.snippet());
}

void ContentWriter::writeText(const Text& text)
{
    if (m_overprintStyle == OverprintStyle::Clipping && canWriteAsClipAndFill(text))
        return writeAsClipAndFill(text);
    const GraphicState& first = *text.runs().front().state;
    if (needsGroup(first.extGState.get()) &&
        std::ranges::all_of(text.runs(), [&](const TextRun& run) { return run.state->extGState == first.extGState; }))
        return writeInGroup(text, first);

    TextProgress progress;
    for (const TextRun& run : text.runs()) {
        const ExtGState* extGState = writtenState(run.state->extGState.get());

        if (progress.previous && !haveSameEffect(top().extGState, extGState)) {
            m_out.write("ET");
            progress = {};
        }
        if (!progress.previous)
            enter(text.placement(), extGState, *run.state);
        const TextRenderMode mode = withoutClipping(run.state->text.renderMode);
        if (canWriteAsFillingNothing(run, mode)) {
            auto filling = std::make_shared<GraphicState>(*run.state);
            filling->fill = emptyPattern();
            setPaint(filling);
            writeRun(run, TextRenderMode::FillAndStroke, progress);
        } else {
            setPaint(run.state);
            writeRun(run, mode, progress);
        }
    }
    m_out.write("ET");
}

/// The reader takes the run for one that only strokes again, in its stroke's colour, so the two must be the same.
bool ContentWriter::canWriteAsFillingNothing(const TextRun& run, TextRenderMode mode) const
{
    return m_overprintStyle == OverprintStyle::Clipping && mode == TextRenderMode::Stroke &&
           isOwnOverprint(run.state->extGState.get()) && run.state->fill == run.state->stroke;
}

bool ContentWriter::canWriteAsClipAndFill(const Text& text) const
{
    // One fill paints the whole box, so every run must be in the same ink.
    const GraphicState& first = *text.runs().front().state;
    const ExtGState* extGState = first.extGState.get();
    return isOwnOverprint(extGState) && !boxOfGlyphs(text).isEmpty() &&
           std::ranges::all_of(text.runs(), [&](const TextRun& run) {
               return run.state->extGState.get() == extGState && run.state->fill == first.fill &&
                      run.state->text.renderMode == TextRenderMode::Fill &&
                      m_resources.clipsAlikeEverywhere(run.state->text.font.font);
           });
}

void ContentWriter::writeAsClipAndFill(const Text& text)
{
    enter(text.placement(), writtenState(text.runs().front().state->extGState.get()), *text.runs().front().state);
    // The clip ends with the text.
    save(Level::Purpose::Transform);
    TextProgress progress;
    for (const TextRun& run : text.runs()) {
        setPaint(run.state);
        writeRun(run, TextRenderMode::Clip, progress);
    }
    m_out.write("ET");
    const Rect box = clippedFillBox(text);
    paint({Segment{PathOp::Rectangle, {Point{box.x0, box.y0}, Point{box.width(), box.height()}}}}, PaintOp::Fill);
    restore();
}

void ContentWriter::writeClipShape(const Element& shape)
{
    moveTo(shape.placement().transform);
    if (shape.type() == ElementType::Path) {
        const auto& path = static_cast<const Path&>(shape);
        m_out.writeOutline(path.outline());
        m_out.write(path.isEvenOdd() ? "W* n" : "W n");
        return;
    }
    TextProgress progress;
    for (const TextRun& run : static_cast<const Text&>(shape).runs())
        writeRun(run, TextRenderMode::Clip, progress);
    m_out.write("ET");
    setText({});
}

void ContentWriter::writeRun(const TextRun& run, TextRenderMode mode, TextProgress& progress)
{
    if (!progress.previous)
        m_out.write("BT");
    TextState state = run.state->text;
    state.renderMode = mode;
    setText(state);
    moveToRun(*run.glyphs, progress);
    m_out.write(run.glyphs->operation);
    progress.previous = run.glyphs.get();
}

void ContentWriter::moveToRun(const Glyphs& glyphs, TextProgress& progress)
{
    const auto& [textMatrix, line, pen, move, step] = glyphs.position;
    if (progress.previous && progress.previous->serial + 1 == glyphs.serial) {
        if (move == TextPosition::Move::None)
            return;
        if (move == TextPosition::Move::NextLine && !progress.isLineDisplaced)
            return m_out.write("Td", step);
    }

    if (progress.previous || textMatrix != Matrix{})
        m_out.write("Tm", textMatrix);
    if (const Point start{line.x + pen.x, line.y + pen.y}; start != Point{})
        m_out.write("Td", start);
    progress.isLineDisplaced = pen != Point{};
}

} // namespace host::pdf
