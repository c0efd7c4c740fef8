/*
 * Runs a fuzz callback over consecutive seeds and turns the promises that `check` finds broken
 * into messages on stderr, a count and an exit status.
 */
#include "seeds.h"

#include <iostream>
#include <string>

namespace test {

void check(bool holds, const char* promise)
{
    if (!holds)
        throw std::logic_error(std::string("it is not so that ") + promise);
}

int trySeeds(std::span<char*> arguments, const std::function<bool(unsigned seed)>& trySeed)
{
    if (arguments.size() != 3) {
        std::cerr << "usage: " << arguments[0] << " FIRST_SEED COUNT\n";
        return EXIT_FAILURE;
    }
    const unsigned firstSeed = std::stoul(arguments[1]);
    const unsigned count = std::stoul(arguments[2]);

    unsigned accepted = 0;
    unsigned failed = 0;
    // Counting by distance lets the range wrap: with a first seed of 4294967295 and a count of 2
    // it tries that seed, then 0.
    for (unsigned seed = firstSeed; seed - firstSeed < count; ++seed) {
        try {
            accepted += trySeed(seed);
        } catch (const std::exception& broken) {
            std::cerr << "seed " << seed << " fails: " << broken.what() << '\n';
            ++failed;
        }
    }
    std::cout << count << " files, " << accepted << " of them accepted\n";
    return failed == 0 && accepted > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace test
