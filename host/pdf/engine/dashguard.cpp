/*
 * Puts a wrapper in front of each of the four stroking procedures of a draw device. The wrapper
 * compares the size of the shape with the length of the dash pattern and, if the dashes would be
 * too many, passes on a stroke state without them. The procedure it replaces is kept in a static
 * variable, one per procedure and not per device, so the devices given here must all have the same
 * procedures underneath.
 */
#include "engine/dashguard.h"

namespace host::pdf {

namespace {

// MuPDF calls what follows, and may jump out of it: nothing here has a destructor.

constexpr float MOST_DASHES = 1e6;

fz_rect boundsOf(fz_context* context, const fz_path* path)
{
    // Without a stroke state and under the identity, the bounds are in the shape's own units, like
    // the dash lengths.
    return fz_bound_path(context, path, nullptr, fz_identity);
}

fz_rect boundsOf(fz_context* context, const fz_text* text)
{
    return fz_bound_text(context, text, nullptr, fz_identity);
}

bool isEndless(const fz_stroke_state& stroke, fz_rect bounds)
{
    float period = 0;
    for (int i = 0; i < stroke.dash_len; ++i) {
        if (stroke.dash_list[i] < 0)
            return true;
        period += stroke.dash_list[i];
    }
    // Dashes of 3 and 1 make a period of 4, so a shape that reaches 4,000,000 from the origin is
    // drawn solid. The negated comparison also catches a period that is zero or not a number.
    return !(std::max({-bounds.x0, -bounds.y0, bounds.x1, bounds.y1}) < period * MOST_DASHES);
}

/// Every stroking procedure of a device begins with the shape and the stroke state.
template <auto procedure, class Shape, class... Rest>
void guard(fz_device& device, void (*)(fz_context*, fz_device*, const Shape*, const fz_stroke_state*, Rest...))
{
    static const auto draw = device.*procedure;
    // The lambda must capture nothing to become a plain function pointer, and it can reach `draw`
    // only because that is static.
    device.*procedure = [](fz_context* context, fz_device* self, const Shape* shape, const fz_stroke_state* stroke,
                           Rest... rest) {
        if (stroke->dash_len == 0 || !isEndless(*stroke, boundsOf(context, shape)))
            return draw(context, self, shape, stroke, rest...);
        // The caller's state is const, so the dashes are dropped in a copy.
        fz_stroke_state solid = *stroke;
        solid.dash_len = 0;
        draw(context, self, shape, &solid, rest...);
    };
}

template <auto... procedures>
void guardAll(fz_device& device)
{
    (guard<procedures>(device, device.*procedures), ...);
}

} // namespace

void guardAgainstEndlessDashes(fz_device& drawDevice)
{
    guardAll<&fz_device::stroke_path, &fz_device::clip_stroke_path, &fz_device::stroke_text,
             &fz_device::clip_stroke_text>(drawDevice);
}

} // namespace host::pdf
