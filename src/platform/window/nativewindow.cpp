#include "nativewindow.h"

#include <wx/fontutil.h>
#include <wx/toplevel.h>

#include <gtk/gtk.h>

#include <memory>

namespace platform {

namespace {

template <class Object>
using Owned = std::unique_ptr<Object, decltype(&g_object_unref)>;

/// Hands the two results of a GTK query to a toolkit caller, who may want only one of them.
void query(GtkWidget* window, void (*get)(GtkWindow*, int*, int*), int* first, int* second)
{
    int values[2] = {};
    if (window)
        get(GTK_WINDOW(window), &values[0], &values[1]);
    if (first)
        *first = values[0];
    if (second)
        *second = values[1];
}

/// Gives the window at least the width that its title needs in the title bar.
void fitToTitle(GtkWindow* window)
{
    // The desktop draws the title in its own face, mostly a bold one, beside an icon and a few buttons that take
    // about a line's height each.
    constexpr int ROOM_FOR_BUTTONS_IN_LINES = 6;

    const char* title = gtk_window_get_title(window);
    if (!title || !*title)
        return;
    const Owned<PangoLayout> layout(gtk_widget_create_pango_layout(GTK_WIDGET(window), title), g_object_unref);
    PangoFontDescription* font =
        pango_font_description_copy(pango_context_get_font_description(pango_layout_get_context(layout.get())));
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);

    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    gtk_widget_set_size_request(GTK_WIDGET(window), width + ROOM_FOR_BUTTONS_IN_LINES * height, -1);
}

// A message box is built and shown inside the toolkit's call that runs it, so it is met when it is realized: after
// its size has been asked for, and before the window is placed and mapped.
gboolean fitMessageBoxToTitle(GSignalInvocationHint*, guint, const GValue* values, gpointer)
{
    if (GObject* object = G_OBJECT(g_value_get_object(&values[0])); GTK_IS_MESSAGE_DIALOG(object))
        fitToTitle(GTK_WINDOW(object));
    return true;
}

} // namespace

bool joinNativeToolkit()
{
    if (!gtk_init_check(nullptr, nullptr))
        return false;
    wxConvFileName = &wxConvUTF8;
    // The toolkit's idle handling hooks into this class, and gives the reference back when it ends.
    g_type_class_ref(GTK_TYPE_WIDGET);
    return true;
}

ForeignFrame::ForeignFrame(void* nativeWindow)
{
    if (!nativeWindow)
        return;
    m_widget = GTK_WIDGET(g_object_ref(nativeWindow));
    // The toolkit passes over a hidden window when it looks for a dialog's parent.
    m_isShown = true;
}

ForeignFrame::~ForeignFrame()
{
    // The base classes would destroy the native window, so they must not find it.
    g_clear_object(&m_widget);
    m_isShown = false;
}

void ForeignFrame::bringToTop()
{
    if (m_widget)
        gtk_window_present(GTK_WINDOW(m_widget));
}

wxLayoutDirection ForeignFrame::GetLayoutDirection() const
{
    return m_widget ? wxFrame::GetLayoutDirection() : wxLayout_Default;
}

void ForeignFrame::DoGetPosition(int* x, int* y) const
{
    query(m_widget, gtk_window_get_position, x, y);
}

void ForeignFrame::DoGetScreenPosition(int* x, int* y) const
{
    DoGetPosition(x, y);
}

void ForeignFrame::DoGetSize(int* width, int* height) const
{
    query(m_widget, gtk_window_get_size, width, height);
}

WholeMessageBoxTitles::WholeMessageBoxTitles()
    : m_hook(g_signal_add_emission_hook(g_signal_lookup("realize", GTK_TYPE_WIDGET), 0, fitMessageBoxToTitle, nullptr,
                                        nullptr))
{
}

WholeMessageBoxTitles::~WholeMessageBoxTitles()
{
    g_signal_remove_emission_hook(g_signal_lookup("realize", GTK_TYPE_WIDGET), m_hook);
}

void* nativeWindowOf(wxWindow& window)
{
    return wxGetTopLevelParent(&window)->GetHandle();
}

void takeFocusFromControls(wxWindow& window)
{
    // A window without any focus gives it to its first control when it is shown, so the client area holds it. That
    // must not stay focusable, or the Tab key would never get past it.
    gtk_widget_set_can_focus(window.m_wxwindow, true);
    gtk_widget_grab_focus(window.m_wxwindow);
    gtk_widget_set_can_focus(window.m_wxwindow, false);
}

int wrappedTextHeight(const wxWindow& staticText, int width)
{
    GtkWidget* label = staticText.GetHandle();
    const Owned<PangoLayout> layout(gtk_widget_create_pango_layout(label, gtk_label_get_text(GTK_LABEL(label))),
                                    g_object_unref);
    pango_layout_set_font_description(layout.get(), staticText.GetFont().GetNativeFontInfo()->description);
    pango_layout_set_width(layout.get(), width * PANGO_SCALE);

    int height = 0;
    pango_layout_get_pixel_size(layout.get(), nullptr, &height);
    return height;
}

void setAccessibleName(wxWindow& control, const wxString& name)
{
    atk_object_set_name(gtk_widget_get_accessible(control.GetHandle()), name.utf8_str());
}

void setSideMargins(wxWindow& control, int pixels)
{
    g_object_set(control.GetHandle(), "margin-start", pixels, "margin-end", pixels, nullptr);
}

void setTextMargins(wxWindow& textField, int pixels)
{
    g_object_set(gtk_bin_get_child(GTK_BIN(textField.GetHandle())), "left-margin", pixels, "right-margin", pixels,
                 "top-margin", pixels, "bottom-margin", pixels, nullptr);
}

void ellipsizeItems(wxWindow& comboBox)
{
    constexpr int gapAfterPicture = 4;
    GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(comboBox.GetHandle()));
    g_object_set(g_list_last(cells)->data, "ellipsize", PANGO_ELLIPSIZE_END, "xpad", gapAfterPicture, nullptr);
    g_list_free(cells);
}

void removeButtonPadding(wxWindow& button)
{
    const Owned<GtkCssProvider> style(gtk_css_provider_new(), g_object_unref);
    gtk_css_provider_load_from_data(style.get(), "* { padding: 0; min-width: 0; min-height: 0; }", -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(button.GetHandle()), GTK_STYLE_PROVIDER(style.get()),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    button.InvalidateBestSize();
}

} // namespace platform
