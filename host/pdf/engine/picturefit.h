#pragma once

#include "engine/engine.h"

namespace host::pdf {

/// Has a draw device put the edges of an upright or quarter-turned picture on the nearest pixel boundaries. MuPDF
/// would round them outwards, and so move what the picture shows by up to a whole pixel.
void fitPicturesToNearestPixels(fz_device& drawDevice);

} // namespace host::pdf
