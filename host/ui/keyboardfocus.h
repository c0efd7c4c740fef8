#pragma once

#include <gdk/gdk.h>

namespace host::ui {

/// Gives a top-level window the keyboard and leaves the windows that float over it where they are.
void takeKeyboardFocus(GdkWindow* toplevel);

} // namespace host::ui
