#pragma once

#include "sdkviewer.h"

namespace host {

/// The default tool: dragging with it scrolls the view.
AVTool handTool();

} // namespace host
