// Whether the texts of a window can be read.

#include "pluginwindow.h"

#include "script.h"
#include "widgets.h"

namespace scenario {
namespace {

struct ShownText
{
    std::string name;
    wxRect area; ///< what the letters cover, in the window
    wxRect room; ///< what the label was given
    bool isEllipsized;
};

ShownText measure(GtkWidget* widget, GtkWidget* window)
{
    GtkLabel* label = GTK_LABEL(widget);
    PangoLayout* layout = gtk_label_get_layout(label);
    PangoRectangle letters;
    // These are the logical extents, not the ink: the line's full height counts.
    pango_layout_get_pixel_extents(layout, nullptr, &letters);

    GtkAllocation allocation;
    gtk_widget_get_allocation(widget, &allocation);
    wxRect room(0, 0, allocation.width, allocation.height);
    gtk_widget_translate_coordinates(widget, window, 0, 0, &room.x, &room.y);

    wxPoint origin;
    gtk_label_get_layout_offsets(label, &origin.x, &origin.y);
    // The offsets share the origin of the allocation, so that is taken off and the label's place
    // in the window added: offset 45, allocation 40 and place 60 give 65.
    origin += room.GetTopLeft() - wxPoint(allocation.x, allocation.y);
    return {inQuotes(gtk_label_get_text(label)),
            {origin.x + letters.x, origin.y + letters.y, letters.width, letters.height},
            room,
            pango_layout_is_ellipsized(layout) != 0};
}

std::vector<ShownText> shownTexts(GtkWidget* window)
{
    std::vector<ShownText> texts;
    // Labels that are not mapped, as on a hidden page, or that hold just blanks have nothing to
    // read.
    for (GtkWidget* label : widgetsOfType(window, GTK_TYPE_LABEL))
        if (gtk_widget_get_mapped(label) && !wxString::FromUTF8(gtk_label_get_text(GTK_LABEL(label))).Trim().empty())
            texts.push_back(measure(label, window));
    return texts;
}

} // namespace

void PlugInWindow::requireLegible() const
{
    GtkWidget* window = m_window.GetHandle();
    const wxRect whole(0, 0, gtk_widget_get_allocated_width(window), gtk_widget_get_allocated_height(window));
    const std::vector<ShownText> texts = shownTexts(window);
    // Without this a window with no text would pass.
    require(!texts.empty(), inQuotes(title()) + " shows no text");

    for (const ShownText& text : texts) {
        // A shortened text fits its room, so the ellipsis is asked for separately.
        require(text.room.Contains(text.area) && !text.isEllipsized, text.name + " is cut short");
        require(whole.Contains(text.area), text.name + " reaches out of the window");
        // Areas that merely touch do not intersect: 20 wide from 10 ends at 29, and the next may
        // begin at 30.
        for (const ShownText& other : texts)
            require(&other == &text || !other.area.Intersects(text.area), text.name + " lies over " + other.name);
    }
}

} // namespace scenario
