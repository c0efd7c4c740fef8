#pragma once

#include <functional>

namespace host::pdf {

/// Runs `step` to its end on a stack with `extraBytes` more than the usual room. What it throws reaches the caller.
void runOnDeepStack(std::size_t extraBytes, const std::function<void()>& step);

} // namespace host::pdf
