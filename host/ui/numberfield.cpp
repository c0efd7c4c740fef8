/*
 * Puts an entry and a label on a toolbar item, passes a typed number to a callback when Enter is
 * pressed, and shows the value and suffix that the caller hands in. Typing changes nothing by
 * itself: the entry's text is read only on activation.
 */
#include "numberfield.h"

#include <charconv>
#include <cmath>
#include <gtkmm/box.h>

namespace host::ui {
namespace {

constexpr int DIGITS = 4;
constexpr int SPACING = 4;

} // namespace

NumberField::NumberField(const char* tip, std::function<void(double number)> onEnter)
{
    m_entry.set_width_chars(DIGITS);
    m_entry.set_alignment(Gtk::ALIGN_END);
    m_entry.set_tooltip_text(tip);
    m_entry.signal_activate().connect([this, onEnter = std::move(onEnter)] {
        const std::string text = m_entry.get_text();
        double number = 0;
        // from_chars stops at the first character it cannot use, so "75%" gives 75. It also reads
        // "inf" and "nan", which the isfinite test drops.
        if (std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc{} && std::isfinite(number))
            onEnter(number);
    });

    auto& row = *Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_HORIZONTAL, SPACING);
    row.set_margin_start(SPACING);
    row.set_margin_end(SPACING);
    row.add(m_entry);
    row.add(m_suffix);
    add(row);
}

void NumberField::display(std::optional<long> number, const std::string& suffix)
{
    set_sensitive(number.has_value());
    if (!m_entry.is_focus())
        m_entry.set_text(number ? std::to_string(*number) : "");
    if (m_suffix.get_text().raw() != suffix)
        m_suffix.set_text(suffix);
}

} // namespace host::ui
