#pragma once

#include "application.h"

namespace test {

/// Says what is still acquired or open in one of the documents; nothing when all are at rest.
std::optional<std::string> findUnfinished(const host::Application& application);

} // namespace test
