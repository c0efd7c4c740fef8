#include "write/contentwriter.h"

namespace host::pdf {

namespace {

/// Beyond this many levels, clips share one. Older presses allow 28 in all, those of forms included.
constexpr std::size_t MOST_CLIP_LEVELS = 16;

} // namespace

const Clip* commonClip(const Clip* first, const Clip* second)
{
    while (first && second && first != second) {
        const Clip*& deeper = first->depth > second->depth ? first : second;
        deeper = deeper->parent.get();
    }
    return first == second ? first : nullptr;
}

void ContentWriter::save(Level::Purpose purpose)
{
    m_out.write("q");
    m_levels.push_back(top());
    top().purpose = purpose;
}

void ContentWriter::restore()
{
    m_out.write("Q");
    m_levels.pop_back();
    // Ghostscript forgets a soft mask at a `Q` that ends a level opened after it. The same state set again, at the
    // very matrix that the mask is bound to, changes nothing for the other engines.
    const ExtGState* extGState = top().extGState;
    if (top().purpose == Level::Purpose::ExtGState && extGState && extGState->maskTransform &&
        top().transform == *extGState->maskTransform)
        renewExtGState(*extGState);
}

void ContentWriter::renewExtGState(const ExtGState& extGState)
{
    auto state = std::make_shared<GraphicState>(*top().paint);
    state->text = top().text;
    for (const auto& dictionary : extGState.dictionaries) {
        m_out.write("gs", dictionary->resource);
        for (const auto& setting : dictionary->settings)
            setting(*state);
    }
    // What was set on this level after the state is set back.
    m_out.changePaint(*state, *top().paint);
    m_out.changeText(state->text, top().text);
}

void ContentWriter::enter(const Placement& placement, const ExtGState* extGState, const GraphicState& paint)
{
    if (top().clip != placement.clip.get() || !haveSameEffect(top().extGState, extGState)) {
        enterClip(placement.clip.get());
        enterExtGState(extGState, paint);
    }

    if (top().purpose == Level::Purpose::Transform && !leadsTo(top().transform, placement.transform))
        restore();
    // Colours and text state are never left on a clip level, where a later container would start from them.
    const bool needsLevel = top().purpose == Level::Purpose::Clip ||
                            (top().purpose == Level::Purpose::ExtGState && top().transform != placement.transform);
    if (needsLevel)
        save(Level::Purpose::Transform);
    moveTo(placement.transform);
}

void ContentWriter::enterClip(const Clip* clip)
{
    const Clip* kept = commonClip(top().clip, clip);
    const auto depthOf = [](const Clip* c) { return c ? c->depth : 0; };
    while (canRestore() && (top().purpose != Level::Purpose::Clip || depthOf(top().clip) > depthOf(kept)))
        restore();

    std::vector<const Clip*> missing;
    for (; clip != top().clip; clip = clip->parent.get())
        missing.push_back(clip);
    for (const Clip* next : missing | std::views::reverse) {
        if (!canRestore() || (next->followsSave && m_levels.size() < MOST_CLIP_LEVELS))
            save(Level::Purpose::Clip);
        writeClipShape(*next->shape);
        top().clip = next;
    }
}

void ContentWriter::enterExtGState(const ExtGState* extGState, const GraphicState& paint)
{
    if (!extGState)
        return;
    save(Level::Purpose::ExtGState);
    top().extGState = extGState;
    if (extGState->maskTransform) {
        moveTo(*extGState->maskTransform);
        setColors(paint);
    }

    for (const auto& dictionary : extGState->dictionaries) {
        m_out.write("gs", dictionary->resource);
        if (dictionary->settings.empty())
            continue;
        auto state = std::make_shared<GraphicState>(*top().paint);
        state->text = top().text;
        for (const auto& setting : dictionary->settings)
            setting(*state);
        top().text = state->text;
        top().paint = std::move(state);
    }
}

void ContentWriter::moveTo(const TransformPtr& transform)
{
    if (top().transform == transform)
        return;
    if (leadsTo(top().transform, transform)) {
        moveTo(transform->parent);
        m_out.write("cm", transform->step);
    } else if (matrixOf(top().transform) != matrixOf(transform)) {
        // The matrix in force belongs to a clip or soft mask that must stay. Where it has no inverse, that clip or
        // mask is flat and lets nothing show anyway; the matrix stays in force, and later steps start from it.
        const auto back = matrixOf(top().transform).inverse();
        if (!back)
            return;
        m_out.write("cm", matrixOf(transform).then(*back));
    }
    top().transform = transform;
}

/// Ghostscript applies a soft mask through a curve where the colour space in force when the mask is set is DeviceGray
/// and changes before the first paint. So a mask is set in the colours of the element that it masks.
void ContentWriter::setColors(const GraphicState& paint)
{
    const GraphicState& current = *top().paint;
    if (current.fill == paint.fill && current.stroke == paint.stroke)
        return;
    auto state = std::make_shared<GraphicState>(current);
    state->fill = paint.fill;
    state->stroke = paint.stroke;
    m_out.changePaint(current, *state);
    top().paint = std::move(state);
}

void ContentWriter::setPaint(const StatePtr& state)
{
    if (top().paint == state)
        return;
    m_out.changePaint(*top().paint, *state);
    top().paint = state;
}

void ContentWriter::setText(const TextState& state)
{
    m_out.changeText(top().text, state);
    top().text = state;
}

} // namespace host::pdf
