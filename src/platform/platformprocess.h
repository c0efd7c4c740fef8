#pragma once

namespace platform {

/// The wall clock in the user's time zone. Month and day count from 1.
struct LocalTime
{
    int year, month, day;
    int hour, minute, second, millisecond;
};

LocalTime localTime();

long processId();
long threadId();

} // namespace platform
