/*
 * Runs through a page's content stream and builds the tree of elements that can be edited.
 * `execute` looks up each operation in a table, and its handler changes the current frame or adds
 * an element to the innermost open container. Text runs are held back until something else is
 * added or their placement changes, so that they gather in one element. Constructs that the writer
 * makes for a single overprinting element are folded back into it. Content that cannot be kept
 * faithfully raises a `HostError`.
 */
#include "read/contentreader.h"

#include "model/overprint.h"
#include "model/syntax.h"
#include "sdkhost.h"

#include <utility>

namespace host::pdf {

namespace {

// PDF paints an image into this square, and the current matrix gives it its place and size.
constexpr Rect UNIT_SQUARE{0, 0, 1, 1};

bool fits(const Operands& operands, std::string_view signature)
{
    // Every engine passes over stray operands before an operator that takes none.
    return signature.empty() || std::ranges::equal(operands, signature, [](const Operand& operand, char kind) {
               // Each character of a signature is the kind of one operand, and `*` takes any kind.
               // The lengths must agree too, so a missing or extra operand fails.
               return kind == '*' || kind == static_cast<char>(operand.kind);
           });
}

std::string inQuotes(std::string_view name)
{
    constexpr std::size_t LONGEST = 16;
    std::string text;
    // Spelling it as a PDF name turns unprintable bytes into hex, which keeps the message
    // readable. The slash is dropped again below.
    appendName(text, name.substr(0, LONGEST));
    return '"' + text.substr(1) + '"';
}

} // namespace

std::shared_ptr<Content> ContentReader::read(const PdfFile& file, PageId page)
{
    ContentReader reader(file, page);
    for (Operation operation; reader.m_scanner.next(operation);)
        reader.execute(operation);
    // Text that is still held back when the stream ends would otherwise be lost.
    reader.flushText();
    return reader.m_page;
}

ContentReader::ContentReader(const PdfFile& file, PageId page)
    : m_file(file), m_mediaBox(file.geometry(page.number).mediaBox), m_source(file.sourceContent(page.number)),
      m_scanner(file, m_source), m_resources(file, page)
{
}

void ContentReader::execute(const Operation& operation)
{
    const auto known = operators().find(operation.name);
    if (known == operators().end()) {
        if (m_compatibilityDepth == 0)
            throw HostError("it uses the unknown operator " + inQuotes(operation.name));
        // It gets a BX and EX of its own, because a reader takes an unknown operator outside such
        // a section for an error.
        return addVerbatim(ElementType::Other, {"BX " + std::string(operation.source) + " EX", nullptr, {}});
    }
    const auto& [signature, run] = known->second;
    // Handlers index their operands without looking, so the count and kinds have to be settled
    // here. An entry without a signature is not checked.
    if (signature && !fits(operation.operands, *signature))
        throw HostError("the operator " + inQuotes(operation.name) + " has the wrong operands");
    run(*this, operation.operands);
}

void ContentReader::add(std::shared_ptr<Element> element)
{
    // A container paints nothing by itself, so it may still open here. Whatever is added inside it
    // raises.
    if (m_isPastStrayRestore && element->type() != ElementType::Container)
        throw HostError("it restores a graphic state that it never saved");
    // Held text was shown before this element and has to stand before it. `flushText` calls back
    // into `add`, but empties the runs first, so the second call finds nothing to flush.
    flushText();
    if (++m_elementCount > MOST_ELEMENTS)
        throw HostError("it has too many objects");
    m_openContents.back()->append(std::move(element));
}

void ContentReader::addVerbatim(ElementType type, Snippet snippet, const Rect& extent, const Matrix& extentToPage,
                                bool isHidden)
{
    auto element =
        std::make_shared<Verbatim>(type, m_frame.placement, m_frame.state, std::move(snippet), extent, extentToPage);
    if (isHidden)
        element->hide();
    add(std::move(element));
}

void ContentReader::addSegment(PathOp op, const Operands& operands)
{
    Segment& segment = m_outline.emplace_back(Segment{op});
    // Point i takes operands 2i and 2i + 1, so a curve's third point comes from operands 4 and 5.
    // For a rectangle the second point is its width and height.
    for (int i = 0; i < pointCount(op); ++i)
        segment.points[i] = {operands[2 * i].number, operands[2 * i + 1].number};
}

void ContentReader::paintPath(PaintOp paintOp)
{
    // Taken and cleared at once, since a clip rule holds for just the one path that is being
    // ended.
    const std::optional<PaintOp> clipRule = std::exchange(m_clipRule, std::nullopt);
    if (Path* filled = paintOp == PaintOp::Stroke ? findFilledHalf() : nullptr)
        filled->setPaintOp(filled->isEvenOdd() ? PaintOp::EvenOddFillAndStroke : PaintOp::FillAndStroke);
    else if (auto text = paintOp == PaintOp::Fill && !clipRule ? findFilledClip() : nullptr)
        add(std::move(text));
    else if (!m_outline.empty() && (paintOp != PaintOp::None || !clipRule))
        add(std::make_shared<Path>(m_frame.placement, m_frame.state, m_outline, paintOp));
    // Follows the painting, since a path's clip applies to what comes after it and not to the path
    // itself.
    if (clipRule)
        narrowClip(std::make_shared<Path>(Placement{m_frame.placement.transform, nullptr}, initialState(), m_outline,
                                          *clipRule));
    // Cleared whichever branch was taken, or the next path would begin with these segments.
    m_outline.clear();
}

// The writer fills and strokes an overprinting path of ours in two steps. It is one element all the same.
Path* ContentReader::findFilledHalf() const
{
    const Content& content = *m_openContents.back();
    // Text that is still held back would stand between the two halves, so the last element would
    // not be the last thing painted.
    if (!isOwnOverprint(m_frame.state->extGState.get()) || content.size() == 0 || !m_text.runs.empty())
        return nullptr;
    auto* last = dynamic_cast<Path*>(&content.at(content.size() - 1));
    // The states are compared by address, so a state that was replaced between the fill and the
    // stroke keeps the two apart.
    const bool isHalf = last && (last->paintOp() == PaintOp::Fill || last->paintOp() == PaintOp::EvenOddFill) &&
                        last->state() == m_frame.state && last->outline() == m_outline &&
                        last->placement().transform == m_frame.placement.transform &&
                        last->placement().clip == m_frame.placement.clip;
    return isHalf ? last : nullptr;
}

// On a page with transparency the writer fills the box of an overprinting text of ours within the text as a clip, in
// a state saved for the two. It is the text all the same.
std::shared_ptr<Text> ContentReader::findFilledClip() const
{
    const Clip* clip = m_frame.placement.clip.get();
    const auto* text = clip ? dynamic_cast<const Text*>(clip->shape.get()) : nullptr;
    if (!text || !m_frame.hasOwnClip || !clip->followsSave ||
        text->placement().transform != m_frame.placement.transform || !isOwnOverprint(m_frame.state->extGState.get()) ||
        m_outline.size() != 1 || m_outline.front().op != PathOp::Rectangle)
        return nullptr;
    // The rectangle's colour becomes that of the text, so every run must clip only and share the
    // rectangle's overprint state and fill.
    const auto isOwnClip = [&](const TextRun& run) {
        return run.state->text.renderMode == TextRenderMode::Clip && run.state->extGState == m_frame.state->extGState &&
               run.state->fill == m_frame.state->fill;
    };
    if (!std::ranges::all_of(text->runs(), isOwnClip))
        return nullptr;

    const auto [corner, size] = std::pair{m_outline.front().points[0], m_outline.front().points[1]};
    // The size may be negative, so the bounds come from two opposite corners: (10, 10) with size
    // (-4, 2) gives {6, 10, 10, 12}.
    Rect filled;
    filled.include(corner);
    filled.include(Point{corner.x + size.x, corner.y + size.y});
    const Rect box = boxOfGlyphs(*text);
    // A rectangle that left part of the glyphs uncovered would paint only some of the text. An
    // empty box fails here as well.
    if (!(filled.contains({box.x0, box.y0}) && filled.contains({box.x1, box.y1})))
        return nullptr;

    std::vector<TextRun> runs = text->runs();
    // Maps each old state to its filling copy, so runs that shared a state share one afterwards
    // too.
    std::unordered_map<const GraphicState*, StatePtr> filling;
    for (TextRun& run : runs) {
        StatePtr& state = filling[run.state.get()];
        if (!state) {
            auto made = std::make_shared<GraphicState>(*run.state);
            made->text.renderMode = TextRenderMode::Fill;
            state = std::move(made);
        }
        run.state = state;
    }
    // The clip's parent takes its place, since the text must not be clipped by itself.
    return std::make_shared<Text>(Placement{m_frame.placement.transform, clip->parent}, std::move(runs));
}

void ContentReader::closeAndPaintPath(PaintOp paintOp)
{
    if (!m_outline.empty())
        addSegment(PathOp::ClosePath, {});
    paintPath(paintOp);
}

void ContentReader::showText(const Operand& shown)
{
    const TextState& state = m_frame.state->text;
    const Placement& placement = m_frame.placement;
    if (!state.font.font)
        throw HostError("a text has no font");
    const Font& font = m_resources.font(state.font.font);
    const TextRun run{m_cursor.show(shown, font, state), strokingStateOf(m_frame.state)};

    const bool clips = addsToClip(state.renderMode);
    // The clipping runs of a text object become one shape with one matrix. Once a run has clipped,
    // those after it have to clip too, under the same transform.
    const bool breaksIntoClip =
        !m_clippingText.runs.empty() && (!clips || m_clippingText.placement.transform != placement.transform);
    if (breaksIntoClip || (clips && font.isType3()))
        throw HostError("a text clips in a way that presses do not agree on");

    // Painting and clipping part here, so that no element changes the clip of those after it.
    if (clips) {
        m_clippingText.placement.transform = placement.transform;
        m_clippingText.runs.push_back(run);
    }
    // A run that fills and clips goes into both lists, one that only clips into the first alone.
    // An invisible run still becomes part of an element.
    if (state.renderMode != TextRenderMode::Clip) {
        if (m_text.placement.transform != placement.transform || m_text.placement.clip != placement.clip)
            flushText();
        m_text.placement = placement;
        m_text.runs.push_back(run);
    }
}

// On a page with transparency the writer lets an overprinting text of ours that only strokes also fill, in a colour
// that paints nothing. It is the text that only strokes all the same, in its stroke's colour.
StatePtr ContentReader::strokingStateOf(const StatePtr& state)
{
    // Runs in a row with the same state get the same converted state, not equal copies at
    // different addresses.
    if (state == m_strokingState.first)
        return m_strokingState.second;
    if (state->text.renderMode != TextRenderMode::FillAndStroke || !state->fill.space->isPattern ||
        !isOwnOverprint(state->extGState.get()) || !m_resources.isOwnEmptyPattern(state->fill.space->pattern))
        return state;
    auto made = std::make_shared<GraphicState>(*state);
    made->fill = made->stroke;
    made->text.renderMode = TextRenderMode::Stroke;
    m_strokingState = {state, std::move(made)};
    return m_strokingState.second;
}

void ContentReader::startNextLine()
{
    // Lines go down the page, so a leading of 12 moves by (0, -12).
    m_cursor.nextLine({0, -m_frame.state->text.leading});
}

void ContentReader::flushText()
{
    if (!m_text.runs.empty())
        add(std::make_shared<Text>(m_text.placement, std::exchange(m_text.runs, {})));
}

void ContentReader::endTextObject()
{
    // PDF applies a text object's clip when the object ends, so its clipping runs narrow the clip
    // together here, once the painted text has become an element.
    flushText();
    if (!m_clippingText.runs.empty())
        narrowClip(std::make_shared<Text>(m_clippingText.placement, std::exchange(m_clippingText.runs, {})));
}

void ContentReader::paintXObject(const std::string& name)
{
    const FileObject object = m_resources.object(category::XOBJECT, name);
    const std::string_view subtype = object["Subtype"].name();
    const Matrix& toPage = matrixOf(m_frame.placement.transform);
    const bool isHidden = m_file.isHidden(object["OC"]);
    Snippet snippet{{}, m_resources.resource(category::XOBJECT, name), "Do"};

    if (subtype == "Image")
        return addVerbatim(ElementType::Image, std::move(snippet), UNIT_SQUARE, toPage, isHidden);
    if (subtype != "Form")
        return addVerbatim(ElementType::Other, std::move(snippet));
    if (isGroupCover(name, object))
        return readGroupCover(object);

    if (const auto rule = isHidden ? std::nullopt : m_resources.danglingClipOf(name)) {
        // Engines let it clip by the page's next path. That path now says so itself, and the form is given a path
        // to use up, so that it cannot take hold of whatever comes to stand after it.
        m_clipRule = rule;
        // The snippet becomes `Do q 0 0 0 0 re n Q`. The q and Q keep the empty clip from lasting
        // beyond it.
        snippet.after += " q 0 0 0 0 re n Q";
    }
    // The box is in the form's own space, so the form's matrix comes first and the page's
    // transform second.
    addVerbatim(ElementType::Form, std::move(snippet), object["BBox"].rect(), object["Matrix"].matrix().then(toPage),
                isHidden);
}

// On a page that is composited in RGB the writer puts an overprinting element of ours in a group of its own, which
// blends by Darken. It is the element all the same.
bool ContentReader::isGroupCover(const std::string& name, const FileObject& form) const
{
    if (!name.starts_with(OWN_PREFIX) || !isOwnGroupBlend(m_frame.state->extGState.get()) ||
        form["Group"]["I"].spelling() != "true" || !form["Matrix"].isNull())
        return false;
    // Its resources must be those of the page, under the same names.
    const FileObject resources = form["Resources"];
    // The group's content will be read with the page's `m_resources`, so a name that meant
    // something else there would change what is painted.
    for (const std::string& category : resources.keys())
        for (const std::string& entry : resources[category].keys())
            if (resources[category][entry].spelling() != m_resources.object(category.c_str(), entry).spelling())
                return false;
    return true;
}

void ContentReader::readGroupCover(const FileObject& form)
{
    std::string source;
    form.appendData(source, LONGEST_CONTENT);
    Scanner scanner(m_file, source);
    const Frame outside = m_frame;
    const std::size_t savedFrames = m_savedFrames.size();
    Content inside;
    // The blend belongs to the group as a whole, so the element inside starts without it.
    changeState().extGState = nullptr;
    m_openContents.push_back(&inside);
    const std::size_t openContents = m_openContents.size();
    m_activeScanner = &scanner;

    // Nothing in a form reaches what was saved or marked outside it.
    const auto staysInside = [&] {
        return m_savedFrames.size() >= savedFrames && m_openContents.size() >= openContents;
    };
    const char* const NOT_OURS = "it holds a group of ours that is not one object";
    // Tested after every operation and not just at the end: a Q followed by a q would bring the
    // depth back to where it was, though an outer frame had been used up.
    for (Operation operation; scanner.next(operation);)
        if (execute(operation); !staysInside())
            throw HostError(NOT_OURS);
    // Has to happen while `inside` is still the innermost content, so that held text lands there.
    flushText();
    if (m_openContents.size() != openContents)
        throw HostError(NOT_OURS);
    m_activeScanner = &m_scanner;
    m_openContents.pop_back();

    const auto isCover = [&] {
        // Just one element may remain, with every save restored and no path or clip left pending
        // that could affect the page after the group.
        if (inside.size() != 1 || m_savedFrames.size() != savedFrames || !m_outline.empty() || m_clipRule ||
            !m_clippingText.runs.empty())
            return false;
        const Element& element = inside.at(0);
        if (const auto* path = dynamic_cast<const Path*>(&element))
            return isOwnOverprint(path->state()->extGState.get());
        const auto* text = dynamic_cast<const Text*>(&element);
        return text && std::ranges::all_of(
                           text->runs(), [](const TextRun& run) { return isOwnOverprint(run.state->extGState.get()); });
    };
    if (!isCover())
        throw HostError(NOT_OURS);
    // Whatever the group's content did to the graphics state ends with the group.
    m_frame = outside;
    // This reference is taken before the removal, so the element lives on when it leaves `inside`.
    auto element = std::static_pointer_cast<Element>(inside.at(0).shared_from_this());
    inside.remove(0);
    add(std::move(element));
}

void ContentReader::paintShading(const std::string& name)
{
    // The operator paints all of the current clip and has no bounds of its own, so the media box
    // stands in for them.
    addVerbatim(ElementType::Other, {{}, m_resources.resource(category::SHADING, name), "sh"}, m_mediaBox);
}

void ContentReader::paintInlineImage()
{
    const auto [source, space] = m_activeScanner->readInlineImage(m_resources.dictionary());
    Snippet snippet{"BI ", nullptr, {}};
    // A colour space that the page's resources define is cut out of the source and kept as a
    // resource, with the text on either side of its name. This needs `space.source` to be a view
    // into `source`, as their iterators are paired.
    if (space.kind == Operand::Kind::Name && !m_resources.object(category::COLOR_SPACE, space.text).isNull()) {
        snippet.before.append(source.begin(), space.source.begin());
        snippet.resource = m_resources.resource(category::COLOR_SPACE, space.text);
        snippet.after.assign(space.source.end(), source.end());
    } else {
        snippet.before += source;
    }
    addVerbatim(ElementType::Image, std::move(snippet), UNIT_SQUARE, matrixOf(m_frame.placement.transform));
}

Snippet ContentReader::readProperties(const Operand& properties)
{
    if (properties.kind == Operand::Kind::Name)
        return {{}, m_resources.resource(category::PROPERTIES, properties.text), {}};
    return {std::string(properties.source) + ' ', nullptr, {}};
}

void ContentReader::markPoint(const Operand& tag, const Operand& properties)
{
    Snippet snippet = readProperties(properties);
    // The tag goes in front of the properties, which gives `/Tag <<...>> DP` for a dictionary that
    // is written in place.
    snippet.before.insert(0, std::string(tag.source) + ' ');
    snippet.after = "DP";
    addVerbatim(ElementType::Other, std::move(snippet));
}

void ContentReader::beginContainer(const Operand& tag, const Operand* properties)
{
    // As deep as the content can hold, so that every page that was saved can be edited again, though a container
    // added at its deepest place may then find no room.
    if (m_openContents.size() > static_cast<std::size_t>(DEEPEST_NESTING))
        throw HostError("its marked content is nested too deeply");
    const auto container = std::make_shared<Container>(calls::ASAtomFromString(tag.text),
                                                       properties ? readProperties(*properties) : Snippet{});
    if (tag.text == "OC" && properties && m_file.isHidden(m_resources.object(category::PROPERTIES, properties->text)))
        container->hide();
    // Added before it is opened, so that text held from before it is flushed into the surrounding
    // content and not into the container.
    add(container);
    m_openContents.push_back(&container->content());
}

void ContentReader::endContainer()
{
    // The first entry is the page itself and has to stay, so an end without a beginning is passed
    // over.
    if (m_openContents.size() == 1)
        return;
    // Flushed before the container closes, so that text shown inside it stays inside.
    flushText();
    m_openContents.pop_back();
}

} // namespace host::pdf
