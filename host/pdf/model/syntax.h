#pragma once

// Numbers and names as PDF spells them, whatever the locale.

#include "sdkbase.h"

#include <string>
#include <string_view>

namespace host::pdf {

/// The largest number that PDF knows.
inline constexpr double LARGEST_REAL = 3.403e38;

/// The fewest digits that read back as `value`, without an exponent.
void appendNumber(std::string& text, double value);

/// With its slash.
void appendName(std::string& text, std::string_view name);

/// A short decimal that reads as `value` again: 0.1 rather than 0.100006103515625.
double toDecimal(ASFixed value);

} // namespace host::pdf
