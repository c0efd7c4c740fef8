#pragma once

#include <optional>
#include <string>

namespace scenario {

/// From now on, failed assertions of wxWidgets and critical warnings of GTK are noted. Call it once.
void watchForToolkitFaults();

std::optional<std::string> firstToolkitFault();

} // namespace scenario
