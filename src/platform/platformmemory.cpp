/*
 * Trims a block to the whole pages inside it, because madvise() rejects an unaligned start, and
 * does nothing when no page fits.
 */
#include "platformmemory.h"

#include <memory>
#include <sys/mman.h>
#include <unistd.h>

void platform::preferLargePages(void* block, std::size_t size)
{
    const auto pageSize = std::size_t(sysconf(_SC_PAGESIZE));
    if (std::align(pageSize, pageSize, block, size))
        madvise(block, size - size % pageSize, MADV_HUGEPAGE);
}
