#pragma once

#include "dice.h"
#include "pluginwindow.h"

namespace restless {

/// Something to do in the window, in one command or a few. Not all of them need be possible at present.
std::vector<std::string> fiddleWith(const scenario::PlugInWindow& window, test::Dice& dice);

/// False for a command on a control that the window in front lacks or has disabled.
bool isPossibleInFrontWindow(const std::string& command);

} // namespace restless
