#pragma once

#include <chrono>
#include <memory>
#include <string_view>

namespace platform {

class FileDescriptor;

/// Holds, for as long as it lives, the lock that all processes of the machine share under one name. The system frees
/// the lock when its holder dies. It is not recursive.
class NamedMutexLock
{
public:
    /// Gives up after `timeout`; ask isLocked().
    NamedMutexLock(std::string_view name, std::chrono::milliseconds timeout);
    ~NamedMutexLock();

    bool isLocked() const { return m_socket != nullptr; }

private:
    std::unique_ptr<FileDescriptor> m_socket;
};

} // namespace platform
