/*
 * Builds and compares the shared parts of a graphic state. Transforms form chains through their
 * parents, and each carries the product so far, so matrixOf() needs no walk. Transforms are
 * compared by identity, colours and extended states by what they hold.
 */
#include "model/graphicstate.h"

namespace host::pdf {

namespace {

std::shared_ptr<ColorSpace> makeDeviceSpace(const char* family, int components)
{
    auto space = std::make_shared<ColorSpace>();
    space->family = family;
    space->components = components;
    return space;
}

} // namespace

TransformPtr concatenate(const TransformPtr& transform, const Matrix& step)
{
    constexpr int LONGEST_HISTORY = 12;
    // The new step applies first and the older total after it, as with `cm`.
    const Matrix total = step.then(matrixOf(transform));
    // A thirteenth step starts a new chain of depth 1, so leadsTo() no longer finds the earlier
    // transforms behind it, page space excepted.
    if (!transform || transform->depth == LONGEST_HISTORY)
        return std::make_shared<Transform>(Transform{nullptr, total, total, 1});
    return std::make_shared<Transform>(Transform{transform, step, total, transform->depth + 1});
}

const Matrix& matrixOf(const TransformPtr& transform)
{
    static constexpr Matrix IDENTITY;
    return transform ? transform->total : IDENTITY;
}

bool leadsTo(const TransformPtr& from, const TransformPtr& to)
{
    // Each chain ends in null, so page space leads to every transform, but only page space leads
    // to page space.
    return from == to || (to && leadsTo(from, to->parent));
}

std::shared_ptr<ColorSpace> ColorSpace::device(std::string_view name)
{
    static const std::shared_ptr<ColorSpace> spaces[] = {
        makeDeviceSpace("DeviceGray", 1), makeDeviceSpace("DeviceRGB", 3), makeDeviceSpace("DeviceCMYK", 4)};
    for (const auto& space : spaces)
        if (space->family == name)
            return space;
    return nullptr;
}

bool Color::operator==(const Color& other) const
{
    // Separate ColorSpace objects may be equal. Empty values differ from the same initial colour
    // spelled out.
    return values == other.values && space->resource == other.space->resource &&
           space->pattern == other.space->pattern && space->family == other.space->family;
}

const StatePtr& initialState()
{
    static const StatePtr state = std::make_shared<GraphicState>();
    return state;
}

void ExtGState::add(std::shared_ptr<const StateDictionary> dictionary)
{
    dictionaries.push_back(std::move(dictionary));
    std::uint32_t setLater = 0;
    // Goes from newest to oldest. With bits 01 and 10 present, adding 11 erases both. A dictionary
    // without bits is dropped at once, even the newest.
    for (auto older = dictionaries.end(); older != dictionaries.begin();) {
        const std::uint32_t parameters = (*--older)->parameters;
        if ((parameters & ~setLater) == 0)
            older = dictionaries.erase(older);
        setLater |= parameters;
    }
}

bool haveSameEffect(const ExtGState* first, const ExtGState* second)
{
    // Null matches only null, not a state without dictionaries.
    if (first == second || !first || !second)
        return first == second;
    const auto resource = [](const auto& dictionary) { return dictionary->resource.get(); };
    return first->maskTransform == second->maskTransform &&
           std::ranges::equal(first->dictionaries, second->dictionaries, {}, resource, resource);
}

} // namespace host::pdf
