#pragma once

// Images and forms cannot be painted in another colour, so a filled and stroked path stands in for them.

#include "hostref.h"

/// A path over the part of the image that shows, reaching no more than its line width beyond it.
Ref<PDEPath> colorImage(PDEElement image, PDEGraphicState state);

/// A path over the form's box, clipped as the form is.
Ref<PDEPath> colorForm(PDEForm form, const PDEGraphicState& state);
