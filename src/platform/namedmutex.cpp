#include "namedmutex.h"

#include "filedescriptor.h"

#include <cerrno>
#include <cstddef>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>

// The lock is an abstract socket address: one socket at a time can have it, whichever user asks, and unlike a lock
// file it has no owner, no permissions and nothing that a crash or a tidy-up could leave behind or take away.

namespace platform {
namespace {

constexpr std::chrono::microseconds RETRY_INTERVAL{500};

bool bindToName(const FileDescriptor& socket, std::string_view name)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A leading zero byte makes the address abstract.
    const size_t length = 1 + name.copy(address.sun_path + 1, sizeof address.sun_path - 1);
    return ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address),
                  static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + length)) == 0;
}

} // namespace

NamedMutexLock::NamedMutexLock(std::string_view name, std::chrono::milliseconds timeout)
{
    auto socket = std::make_unique<FileDescriptor>(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!bindToName(*socket, name)) {
        if (errno != EADDRINUSE || std::chrono::steady_clock::now() >= deadline)
            return;
        std::this_thread::sleep_for(RETRY_INTERVAL);
    }
    m_socket = std::move(socket);
}

NamedMutexLock::~NamedMutexLock() = default;

} // namespace platform
