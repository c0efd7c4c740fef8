#pragma once

#include <functional>

namespace test {

/// The plug-in's error code that `work` raises, or 0.
inline int errorOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (int code) {
        return code;
    }
    return 0;
}

} // namespace test
