/*
 * Runs a program without a shell, waits for it and returns its exit status with what it wrote;
 * outputOf() turns a status other than 0 into an exception.
 */
#include "command.h"

#include "files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

CommandResult runCommand(std::vector<std::string> arguments)
{
    constexpr int SIGNAL_STATUS_BASE = 128;
    // Files instead of pipes: the child can write as much as it likes while the parent does
    // nothing but wait.
    const Path output = scratchFile("output");
    const Path errors = scratchFile("errors");

    std::vector<char*> argv;
    // The pointers lead into the strings of the parameter, which therefore have to stay unchanged
    // until the spawn.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    if (failure != 0 || waitpid(child, &status, 0) != child)
        throw std::runtime_error("cannot run " + arguments.front());
    // A child ended by signal 9 gives 128 + 9 = 137.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : SIGNAL_STATUS_BASE + WTERMSIG(status), readFile(output),
            readFile(errors)};
}

std::string outputOf(const std::vector<std::string>& arguments)
{
    const CommandResult result = runCommand(arguments);
    if (result.status != 0)
        throw std::runtime_error(arguments.front() + " failed: " + result.errors + result.output);
    return result.output;
}

} // namespace test
