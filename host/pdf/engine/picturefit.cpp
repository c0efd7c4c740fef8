#include "engine/picturefit.h"

#include <cmath>

namespace host::pdf {

namespace {

// MuPDF calls what follows, and may jump out of it: nothing here has a destructor.

/// A side that would vanish is left as it is.
void roundEnds(float& start, float& length)
{
    const float rounded = std::round(start + length) - std::round(start);
    if (rounded != 0) {
        start = std::round(start);
        length = rounded;
    }
}

fz_matrix fitted(fz_matrix placement)
{
    if (placement.b == 0 && placement.c == 0) {
        roundEnds(placement.e, placement.a);
        roundEnds(placement.f, placement.d);
    } else if (placement.a == 0 && placement.d == 0) {
        roundEnds(placement.e, placement.c);
        roundEnds(placement.f, placement.b);
    }
    return placement;
}

/// Every picture procedure of a device begins with the picture and its placement.
template <auto procedure, class... Rest>
void fit(fz_device& device, void (*)(fz_context*, fz_device*, fz_image*, fz_matrix, Rest...))
{
    static const auto draw = device.*procedure;
    device.*procedure = [](fz_context* context, fz_device* self, fz_image* picture, fz_matrix placement, Rest... rest) {
        draw(context, self, picture, fitted(placement), rest...);
    };
}

} // namespace

void fitPicturesToNearestPixels(fz_device& drawDevice)
{
    fit<&fz_device::fill_image>(drawDevice, drawDevice.fill_image);
    fit<&fz_device::fill_image_mask>(drawDevice, drawDevice.fill_image_mask);
    fit<&fz_device::clip_image_mask>(drawDevice, drawDevice.clip_image_mask);
}

} // namespace host::pdf
