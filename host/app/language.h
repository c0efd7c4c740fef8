#pragma once

#include <string>

namespace host {

/// The three-letter code of the language that the environment asks for, whether or not the system has its locale.
/// "ENU" for a language without a code.
std::string userLanguage();

} // namespace host
