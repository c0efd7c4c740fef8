#pragma once

#include "sdk.h"

#include <functional>
#include <utility>

/// Puts a function in the place of a host call while it lives. The function gets the host's own call first.
template <auto& call>
class Intercepted;

template <typename Result, typename... Arguments, Result (*&call)(Arguments...)>
class Intercepted<call>
{
public:
    using Call = Result (*)(Arguments...);

    explicit Intercepted(std::function<Result(Call, Arguments...)> replacement)
    {
        s_replacement = std::move(replacement);
        s_hostCall =
            std::exchange(call, [](Arguments... arguments) { return s_replacement(s_hostCall, arguments...); });
    }
    ~Intercepted() { call = s_hostCall; }

private:
    static inline Call s_hostCall;
    static inline std::function<Result(Call, Arguments...)> s_replacement;
};
