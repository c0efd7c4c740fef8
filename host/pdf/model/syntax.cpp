/*
 * Spells numbers and names for PDF, and finds short decimals for fixed-point values.
 */
#include "model/syntax.h"

#include <charconv>

namespace host::pdf {

void appendNumber(std::string& text, double value)
{
    constexpr double SMALLEST_REAL = 1.175e-38;
    // A NaN fails this comparison and becomes 0, and an infinity is clamped to the largest real.
    value = std::abs(value) >= SMALLEST_REAL ? std::clamp(value, -LARGEST_REAL, LARGEST_REAL) : 0;

    char digits[64];
    const char* end = std::to_chars(digits, std::end(digits), value, std::chars_format::fixed).ptr;
    const std::string_view number(digits, end);
    text += number;
    // A whole number beyond 32 bits has to read as a real, so 3000000000 is written as
    // 3000000000.0.
    if (std::abs(value) > std::numeric_limits<std::int32_t>::max() && number.find('.') == number.npos)
        text += ".0";
}

void appendName(std::string& text, std::string_view name)
{
    constexpr std::string_view RESERVED = "#%()/<>[]{}";
    constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
    text += '/';
    for (const char character : name) {
        const auto byte = static_cast<unsigned char>(character);
        // A space or a byte outside printable ASCII goes in as hex: `A B` gives `/A#20B`.
        if (byte > ' ' && byte <= '~' && RESERVED.find(character) == RESERVED.npos)
            text += character;
        else
            text += {'#', HEX_DIGITS[byte / 16], HEX_DIGITS[byte % 16]};
    }
}

double toDecimal(ASFixed value)
{
    constexpr double COARSE_STEPS = 1e3;
    constexpr double FINE_STEPS = 1e5; // finer than any two fixed-point numbers lie apart
    const auto rounded = [value](double steps) { return std::rint(ASFixedToFloat(value) * steps) / steps; };
    const double coarse = rounded(COARSE_STEPS);
    // One step of 1/65536 rounds to 0 in thousandths, which does not read back, so it becomes
    // 0.00002.
    return FloatToASFixed(coarse) == value ? coarse : rounded(FINE_STEPS);
}

} // namespace host::pdf
