#pragma once

#include <utility>

#include <unistd.h>

namespace platform {

/// Owns the result of a system call that opens something, which is negative when the call failed.
class FileDescriptor
{
public:
    explicit FileDescriptor(int descriptor) : m_descriptor(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { close(); }

    int get() const { return m_descriptor; }
    bool isOpen() const { return m_descriptor >= 0; }

    /// False when nothing was open, or when the system reports a late write error.
    bool close() { return isOpen() && ::close(std::exchange(m_descriptor, -1)) == 0; }

private:
    int m_descriptor;
};

} // namespace platform
