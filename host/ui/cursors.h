#pragma once

#include "frontend.h"

#include <gdkmm/cursor.h>
#include <vector>

namespace host::ui {

/// Makes each of the toolkit's cursors once. A picture that cannot be read gives the arrow.
class CursorCache
{
public:
    Glib::RefPtr<Gdk::Cursor> get(const Cursor& cursor);

private:
    std::vector<std::pair<Cursor, Glib::RefPtr<Gdk::Cursor>>> m_cursors;
};

} // namespace host::ui
