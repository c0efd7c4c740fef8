#include "keyboardfocus.h"

#include <gdk/gdkx.h>

namespace host::ui {

// The toolkit's own way also raises the window. Outside X11 the focus follows a click anyway.
void takeKeyboardFocus(GdkWindow* toplevel)
{
    if (!GDK_IS_X11_WINDOW(toplevel))
        return;
    GdkDisplay* display = gdk_window_get_display(toplevel);
    gdk_x11_display_error_trap_push(display);
    XSetInputFocus(GDK_DISPLAY_XDISPLAY(display), GDK_WINDOW_XID(toplevel), RevertToPointerRoot, CurrentTime);
    gdk_x11_display_error_trap_pop_ignored(display);
}

} // namespace host::ui
