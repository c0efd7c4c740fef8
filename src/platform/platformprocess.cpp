/*
 * Asks the system for the local time and for the numbers of the calling process and thread.
 */
#include "platformprocess.h"

#include <chrono>
#include <ctime>

#include <unistd.h>

namespace platform {

LocalTime localTime()
{
    using namespace std::chrono;
    constexpr int FIRST_YEAR = 1900;

    const auto now = system_clock::now();
    // Date, second and millisecond all derive from one reading of the clock, so they cannot
    // disagree: 12.345 seconds past the minute gives second 12 and millisecond 345.
    const auto wholeSeconds = floor<seconds>(now);
    const std::time_t time = system_clock::to_time_t(wholeSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    return {.year = FIRST_YEAR + local.tm_year,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec,
            .millisecond = static_cast<int>(floor<milliseconds>(now - wholeSeconds).count())};
}

long processId()
{
    return ::getpid();
}

long threadId()
{
    return ::gettid();
}

} // namespace platform
