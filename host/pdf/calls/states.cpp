// Graphic states as the plug-in reads and sets them.

#include "model/path.h"
#include "model/syntax.h"
#include "model/text.h"
#include "sdkhost.h"

namespace host::calls {

using namespace pdf;

namespace {

/// The values in force, also where the source left them at the space's initial colour.
ColorValues valuesOf(const Color& color)
{
    // A pattern has no initial numbers to fill in, so its values are returned even when empty.
    if (!color.values.empty() || color.space->isPattern)
        return color.values;
    // Tints begin at 1 and other components at 0. DeviceCMYK then gets its last component set,
    // which makes 0, 0, 0, 1, or black.
    ColorValues initial(color.space->components, color.space->isTint ? 1.0 : 0.0);
    if (color.space->family == "DeviceCMYK")
        initial.back() = 1;
    return initial;
}

PDEColorSpec describe(const Color& color)
{
    PDEColorSpec spec{lend<PDEColorSpace>(color.space.get()), {}};
    const ColorValues values = valuesOf(color);
    // The smaller count decides: slots without a component stay zero, and components without a
    // slot are not shown.
    for (std::size_t i = 0; i < std::min(values.size(), spec.value.size()); ++i)
        spec.value[i] = FloatToASFixed(values[i]);
    return spec;
}

PDEDash describe(const Dash& dash)
{
    PDEDash result{FloatToASFixed(dash.phase), {}};
    for (const double length : dash.lengths)
        result.lengths.push_back(FloatToASFixed(length));
    return result;
}

// With all flags set, a state that is written back has its zeros taken as meant, see
// `updateLength`.
PDEGraphicState describe(const GraphicState& state)
{
    return {EVERYTHING_WAS_SET,
            describe(state.fill),
            describe(state.stroke),
            describe(state.dash),
            FloatToASFixed(state.lineWidth),
            FloatToASFixed(state.miterLimit),
            FloatToASFixed(state.flatness),
            state.lineCap,
            state.lineJoin,
            ASAtomFromString(state.renderIntent),
            lend<PDEExtGState>(state.extGState.get())};
}

// The comparison is made in fixed point, so a value with finer digits than that keeps them when
// the caller returns what it read.
void update(double& value, ASFixed given)
{
    if (FloatToASFixed(value) != given)
        value = toDecimal(given);
}

void update(Color& color, const PDEColorSpec& given)
{
    // This also leaves empty values empty when the caller hands back the initial colour that
    // `valuesOf` filled in.
    if (given == describe(color))
        return;
    if (!given.space) {
        color = {};
        return;
    }
    const auto space = share<ColorSpace>(given.space);
    // In the same space the values in force are the starting point, so each component the caller
    // left alone keeps its digits. Another space starts from nothing, and the resize below fills
    // it with zeros. The old space must still be in `color` for this comparison.
    color.values = space == color.space ? valuesOf(color) : ColorValues{};
    // A pattern space whose `pattern` is null takes no numbers.
    color.values.resize(space->isPattern && !space->pattern ? 0 : space->components);
    color.space = space;
    for (std::size_t i = 0; i < std::min(color.values.size(), given.value.size()); ++i)
        update(color.values[i], given.value[i]);
}

void update(Dash& dash, const PDEDash& given)
{
    update(dash.phase, given.phase);
    // Lengths that remain are compared with their old values, and added ones start at zero.
    dash.lengths.resize(given.lengths.size());
    for (std::size_t i = 0; i < given.lengths.size(); ++i)
        update(dash.lengths[i], given.lengths[i]);
}

/// `old` itself when nothing changes.
StatePtr updated(const StatePtr& old, const PDEGraphicState& given)
{
    if (given.lineCap < LineCap::Butt || given.lineCap > LineCap::Square || given.lineJoin < LineJoin::Miter ||
        given.lineJoin > LineJoin::Bevel)
        throw HostError("There is no such line cap or line join.");

    const GraphicState& initial = *initialState();
    // The changes go into a copy, as others may share `old` and the comparison at the end needs it
    // unchanged.
    auto state = std::make_shared<GraphicState>(*old);
    // A zero without its flag means that the caller never filled the member in, and gives the
    // initial value. With LINE_WIDTH_WAS_SET a width of 0 stays 0. Other numbers count with or
    // without the flag.
    const auto updateLength = [&](double GraphicState::*member, ASFixed value, GraphicStateFlag flag) {
        if (value == 0 && !(given.wasSetFlags & flag))
            (*state).*member = initial.*member;
        else
            update((*state).*member, value);
    };

    update(state->fill, given.fillColorSpec);
    update(state->stroke, given.strokeColorSpec);
    update(state->dash, given.dash);
    updateLength(&GraphicState::lineWidth, given.lineWidth, LINE_WIDTH_WAS_SET);
    updateLength(&GraphicState::miterLimit, given.miterLimit, MITER_LIMIT_WAS_SET);
    updateLength(&GraphicState::flatness, given.flatness, FLATNESS_WAS_SET);
    state->lineCap = given.lineCap;
    state->lineJoin = given.lineJoin;
    state->renderIntent = given.renderIntent == ASAtomNull ? initial.renderIntent : ASAtomGetString(given.renderIntent);
    state->extGState = shareOrNull<ExtGState>(given.extGState);
    // The mark goes on the object that the state points to, so it is made even if `old` is
    // returned.
    if (state->extGState)
        state->extGState->isInUse = true;

    // An equal colour in another space object counts as a change: the caller reads that handle back.
    const bool isSame =
        *state == *old && state->fill.space == old->fill.space && state->stroke.space == old->stroke.space;
    return isSame ? old : state;
}

} // namespace

PDEGraphicState PDEElementGetGState(PDEElement element)
{
    // A text has a state for each run, and the first one answers for the whole element.
    if (PDEObjectGetType(element) == ElementType::Text)
        return PDETextGetGState(element, 0);
    return describe(*resolve<StatefulElement>(element).state());
}

void PDEElementSetGState(PDEPath handle, const PDEGraphicState& state)
{
    Path& path = resolve<Path>(handle);
    path.setState(updated(path.state(), state));
}

PDEGraphicState PDETextGetGState(PDEText text, int run)
{
    return describe(*resolve<Text>(text).run(run).state);
}

void PDETextRunSetGState(PDEText handle, int run, const PDEGraphicState& state)
{
    Text& text = resolve<Text>(handle);
    // Only this run is given the new state. `updated` has raised by then if a cap or join was out
    // of range.
    text.setState(run, updated(text.run(run).state, state));
}

} // namespace host::calls
