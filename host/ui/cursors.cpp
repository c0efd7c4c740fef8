/*
 * Turns cursor descriptions into GDK cursors and keeps each result, so that an equal description
 * gives the same cursor again.
 */
#include "cursors.h"

#include <gdkmm/display.h>

namespace host::ui {
namespace {

Glib::RefPtr<Gdk::Cursor> create(const Cursor& cursor)
{
    const auto display = Gdk::Display::get_default();
    switch (cursor.shape) {
    case Cursor::Shape::Arrow:
        break;
    case Cursor::Shape::Wait:
        return Gdk::Cursor::create(display, "wait");
    case Cursor::Shape::OpenHand:
        return Gdk::Cursor::create(display, "grab");
    case Cursor::Shape::ClosedHand:
        return Gdk::Cursor::create(display, "grabbing");
    case Cursor::Shape::Picture:
        // An unreadable file gives null and falls through to the default cursor. `Glib::wrap`
        // takes over the reference to the new pixbuf.
        if (const auto picture = Glib::wrap(gdk_pixbuf_new_from_file(cursor.picture.c_str(), nullptr)))
            return Gdk::Cursor::create(display, picture, cursor.hotspot.x, cursor.hotspot.y);
        break;
    }
    return Gdk::Cursor::create(display, "default");
}

} // namespace

Glib::RefPtr<Gdk::Cursor> CursorCache::get(const Cursor& cursor)
{
    for (const auto& [known, created] : m_cursors)
        if (known == cursor)
            return created;
    // The fallback for an unreadable picture is kept as well, so its file is not tried again.
    return m_cursors.emplace_back(cursor, create(cursor)).second;
}

} // namespace host::ui
