/*
 * Follows the graphics state, matrix and clip in force while a page is read, and raises when they
 * pass set limits. Saving pushes a copy of the current frame and restoring moves the last one
 * back. Frames share their state objects until changeState copies one for writing, and clips link
 * to their parents, so a change after a save leaves the saved frame as it was.
 */
#include "read/contentreader.h"

#include "model/syntax.h"

#include <span>

namespace host::pdf {

namespace {

constexpr std::size_t MOST_SAVED_STATES = 100'000;
constexpr int DEEPEST_CLIP = 2000;
constexpr std::size_t LONGEST_DASH = 256;

// Operand signatures do not look inside arrays or cover `sc` and `scn`, so each operand is checked
// here. No operands give an empty list.
std::vector<double> toNumbers(std::span<const Operand> operands)
{
    std::vector<double> numbers;
    for (const Operand& operand : operands) {
        if (operand.kind != Operand::Kind::Number)
            throw HostError("a colour or dash pattern is not made of numbers");
        numbers.push_back(operand.number);
    }
    return numbers;
}

// A NaN fails the comparison too, so it counts as out of range.
bool isInRange(const Matrix& m)
{
    return std::ranges::all_of(std::array{m.a, m.b, m.c, m.d, m.e, m.f},
                               [](double value) { return std::abs(value) <= LARGEST_REAL; });
}

} // namespace

// Copies the state only if something else holds it. After `q` the saved frame shares it, so the
// first change makes a copy and later ones write to that copy. Fetch the reference anew for each
// change, since the state may have been shared meanwhile.
GraphicState& ContentReader::changeState()
{
    if (m_frame.state.use_count() > 1)
        m_frame.state = std::make_shared<GraphicState>(*m_frame.state);
    // Nobody else sees it yet.
    return const_cast<GraphicState&>(*m_frame.state);
}

void ContentReader::save()
{
    if (m_savedFrames.size() == MOST_SAVED_STATES)
        throw HostError("its graphic states are nested too deeply");
    m_savedFrames.push_back(m_frame);
    // Cleared only after the push, so the saved frame keeps its own flag and restore() brings it
    // back.
    m_frame.hasOwnClip = false;
}

void ContentReader::restore()
{
    // Engines differ on a `Q` with nothing to restore: some pass over it, some go back to the state the page began
    // with, and some draw nothing more. It does no harm at the end of a page.
    if (m_savedFrames.empty()) {
        m_isPastStrayRestore = true;
        return;
    }
    m_frame = std::move(m_savedFrames.back());
    m_savedFrames.pop_back();
}

void ContentReader::transform(const Matrix& step)
{
    if (step == Matrix{})
        return;
    m_frame.placement.transform = concatenate(m_frame.placement.transform, step);
    // The product is tested, not the step, because matrices that are each in range can multiply
    // beyond it.
    if (!isInRange(m_frame.placement.transform->total))
        throw HostError("a matrix is out of range");
}

void ContentReader::narrowClip(std::shared_ptr<Element> shape)
{
    auto clip = std::make_shared<Clip>();
    clip->parent = m_frame.placement.clip;
    clip->depth = clip->parent ? clip->parent->depth + 1 : 1;
    // Clips count towards the same limit as elements.
    if (clip->depth > DEEPEST_CLIP || ++m_elementCount > MOST_ELEMENTS)
        throw HostError("it has too many clips");
    // True for the first clip since the last `q`: in `q W n W n` the first clip gets true and the
    // second false.
    clip->followsSave = !m_frame.hasOwnClip;
    clip->shape = std::move(shape);
    clip->shape->freeze();

    m_frame.placement.clip = std::move(clip);
    m_frame.hasOwnClip = true;
}

void ContentReader::setDash(const Operands& operands)
{
    if (operands[0].items.size() > LONGEST_DASH)
        throw HostError("a dash pattern is too long");
    changeState().dash = {toNumbers(operands[0].items), operands[1].number};
}

void ContentReader::applyStateDictionary(const std::string& name)
{
    const auto& [dictionary, hasSoftMask] = m_resources.stateEntry(name);
    GraphicState& state = changeState();
    for (const auto& setting : dictionary->settings)
        setting(state);
    if (dictionary->parameters == 0)
        return;

    // Copying a GraphicState copies only the pointer to its ExtGState, so adding to it in place
    // would also alter saved states.
    state.extGState = state.extGState ? std::make_shared<ExtGState>(*state.extGState) : std::make_shared<ExtGState>();
    state.extGState->isInUse = true;
    state.extGState->add(dictionary);
    // There are three cases: a dictionary silent on soft masks keeps the transform, one that sets
    // a mask records the matrix in force now, and one that removes it clears the transform.
    if (hasSoftMask)
        state.extGState->maskTransform = *hasSoftMask ? std::optional(m_frame.placement.transform) : std::nullopt;
}

void ContentReader::setColorSpace(Color GraphicState::*color, const std::string& name)
{
    changeState().*color = {m_resources.colorSpace(name), {}};
}

void ContentReader::setColor(Color GraphicState::*color, const Operands& operands)
{
    // Some programs write the bare operator for a pen without a colour, and every engine passes over it.
    if (operands.empty())
        return;
    Color& current = changeState().*color;
    std::span<const Operand> numbers = operands;
    if (current.space->isPattern) {
        if (operands.back().kind != Operand::Kind::Name || operands.size() > FZ_MAX_COLORS + 1)
            throw HostError("a colour names no pattern");
        // The space may be shared with other states, so the pattern goes into a copy. `0.2 0.4 0.6
        // /P1 scn` stores P1 there and leaves three numbers as values.
        current.space = std::make_shared<ColorSpace>(*current.space);
        current.space->pattern = m_resources.resource(category::PATTERN, operands.back().text);
        numbers = numbers.first(numbers.size() - 1);
    } else if (std::ssize(numbers) != current.space->components) {
        throw HostError("a colour does not fit its colour space");
    }
    current.values = toNumbers(numbers);
}

void ContentReader::setDeviceColor(Color GraphicState::*color, const char* space, const Operands& operands)
{
    // The operator's signature has already fixed the count, so it is not compared with the space
    // here.
    changeState().*color = {ColorSpace::device(space), toNumbers(operands)};
}

} // namespace host::pdf
