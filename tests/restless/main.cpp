// quorvane-restless SEED ACTIONS
//
// Prints what it does as a scenario, each command before it is played, so that a crash leaves its script behind.

#include "restlessuser.h"

#include <iostream>
#include <unistd.h>

namespace {

/// A command that takes longer has hung, and the alarm ends the process.
constexpr unsigned HANG_SECONDS = 120;

std::optional<std::string> run(unsigned seed, int actionCount)
{
    scenario::Player player(false);
    player.messages().setPrefix("# message: ");
    restless::RestlessUser user(player, seed, actionCount);

    std::size_t commandCount = 0;
    const std::optional<std::string> failure = player.play([&]() -> std::optional<scenario::Line> {
        alarm(HANG_SECONDS);
        const std::optional<std::string> command = user.nextCommand();
        if (!command)
            return std::nullopt;
        std::cout << *command << std::endl;
        return scenario::Line{static_cast<int>(++commandCount + player.messages().texts().size()), *command};
    });
    std::cout << "# " << user.actionsDone() << " actions" << std::endl;
    return failure;
}

} // namespace

int main(int argumentCount, char** arguments)
{
    std::optional<std::string> failure;
    try {
        scenario::require(argumentCount == 3, "usage: quorvane-restless SEED ACTIONS");
        failure = run(scenario::Words(arguments[1]).takeInteger(), scenario::Words(arguments[2]).takeInteger());
    } catch (...) {
        failure = host::currentErrorText();
    }
    if (failure)
        std::cerr << *failure << '\n';
    return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}
