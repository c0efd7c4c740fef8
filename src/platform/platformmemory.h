#pragma once

#include <cstddef>

namespace platform {

/// Advises that a large block is about to be filled, so that the system may map it in few large pages instead of
/// one fault for each small one. The block's contents do not change, and the advice may be ignored.
void preferLargePages(void* block, std::size_t size);

} // namespace platform
