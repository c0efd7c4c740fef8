/*
 * Plays one script and tells the outcome by the exit status; errors from reading the file or
 * starting the player are reported like a failed command.
 */
#include "player.h"

#include <iostream>

int main(int argumentCount, char** argumentValues)
{
    std::vector<std::string> arguments(argumentValues + 1, argumentValues + argumentCount);
    // The switch may stand before or after the script's name.
    const bool printsTimes = std::erase(arguments, "--times") > 0;
    if (arguments.size() != 1) {
        std::cerr << "usage: quorvane-scenario [--times] SCRIPT\n";
        return EXIT_FAILURE;
    }

    std::optional<std::string> failure;
    try {
        const std::string script = test::readFile(arguments.front());
        failure = scenario::Player(printsTimes).play(scenario::linesOf(script));
    } catch (...) {
        failure = host::currentErrorText();
    }
    if (failure)
        std::cerr << arguments.front() << ": " << *failure << '\n';
    return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}
