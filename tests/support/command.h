#pragma once

#include <string>
#include <vector>

namespace test {

struct CommandResult
{
    int status = 0; ///< the exit status, or 128 plus the signal that ended the program
    std::string output;
    std::string errors;
};

/// Runs a program, found on the search path, to its end. No shell is involved.
CommandResult runCommand(std::vector<std::string> arguments);

/// The standard output of a command that has to succeed; throws with its error output otherwise.
std::string outputOf(const std::vector<std::string>& arguments);

} // namespace test
