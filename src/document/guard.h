#pragma once

// Nothing is ever thrown into the host or the toolkit: every way into the plug-in passes through `guarded`.

#include <type_traits>

/// For a catch block. Logs the failure unless the error routine has done so.
void logCurrentFailure() noexcept;

/// For a catch block. Logs the failure, restores the cursor and tells the user.
void reportCurrentFailure() noexcept;

/// Runs `work` and gives its result. A failure is reported, and the result is then false, null or zero.
template <typename Work>
std::invoke_result_t<Work> guarded(Work&& work) noexcept
{
    try {
        return work();
    } catch (...) {
        reportCurrentFailure();
        return std::invoke_result_t<Work>();
    }
}

/// Runs `work` and only logs a failure: for destructors, and for what the user did not ask for.
template <typename Work>
void quietly(Work&& work) noexcept
{
    try {
        work();
    } catch (...) {
        logCurrentFailure();
    }
}

/// Runs `work` and then `finalStep`, also when `work` fails; that failure then goes on to the caller.
template <typename Work, typename FinalStep>
void withFinalStep(Work&& work, FinalStep&& finalStep)
{
    try {
        work();
    } catch (...) {
        quietly(finalStep);
        throw;
    }
    finalStep();
}

/// The function `proc` as a callback that can be handed to the host: `ASCallbackCreate<showHelp>()`.
template <auto proc>
constexpr auto ASCallbackCreate()
{
    return []<typename Result, typename... Arguments>(Result (*)(Arguments...)) {
        return +[](Arguments... arguments) { return guarded([&] { return proc(arguments...); }); };
    }(proc);
}
