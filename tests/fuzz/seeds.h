#pragma once

#include <functional>
#include <span>

namespace test {

/// Fails the seed that is being tried unless the promise holds.
void check(bool holds, const char* promise);

/// The whole of a fuzzer whose arguments are FIRST_SEED COUNT. `trySeed` tells whether the input that it made was
/// accepted. Gives the exit status: success when no seed failed, and not every input was refused.
int trySeeds(std::span<char*> arguments, const std::function<bool(unsigned seed)>& trySeed);

} // namespace test
