#pragma once

#include "engine/engine.h"

namespace host::pdf {

/// Has a draw device draw a line solid when its dashes are too fine for its size. MuPDF steps along a line in
/// floats, would never reach the end of such a one, and cannot be stopped on the way.
void guardAgainstEndlessDashes(fz_device& drawDevice);

} // namespace host::pdf
