#pragma once

#include <functional>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/toolitem.h>
#include <optional>

namespace host::ui {

/// A small entry on a toolbar, with a text after it.
class NumberField : public Gtk::ToolItem
{
public:
    /// `onEnter` gets the number that was typed; other text is not reported.
    NumberField(const char* tip, std::function<void(double number)> onEnter);

    /// Without a number the field is empty and disabled. What the user is typing is left alone.
    void display(std::optional<long> number, const std::string& suffix);

private:
    Gtk::Entry m_entry;
    Gtk::Label m_suffix;
};

} // namespace host::ui
