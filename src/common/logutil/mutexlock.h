#pragma once

#include "namedmutex.h"

namespace logutil {

/// A scoped lock between processes. The wait is short, because it is the user's thread that waits: better to lose a
/// record than to freeze the host behind a process that hangs.
class MutexLock
{
public:
    explicit MutexLock(std::string_view name) : m_lock(name, MAX_WAIT) {}

    bool isLocked() const { return m_lock.isLocked(); }

private:
    static constexpr std::chrono::seconds MAX_WAIT{3};

    platform::NamedMutexLock m_lock;
};

} // namespace logutil
