#pragma once

#include <new>
#include <source_location>
#include <string>
#include <utility>

// The error codes. They are thrown, and caught, as `int`.
inline constexpr int ERROR_UNEXPECTED = -4;
/// Also an image too large to cut.
inline constexpr int ERROR_OUT_OF_MEMORY = -5;
inline constexpr int ERROR_SEGMENTATION_FAILED = -6;
inline constexpr int ERROR_TARGET_TOO_SMALL = -8;
inline constexpr int ERROR_CUTTER_STATE = -9;
inline constexpr int ERROR_CUTTER_ARGUMENT = -10;

/// The log. Nothing is written until the configuration has been read, and a record that cannot be written is lost
/// in silence. Texts are cut to MAX_MESSAGE_LENGTH.
namespace logutil {

inline constexpr int LEVEL_NONE = 0;
inline constexpr int LEVEL_ERROR = 1;
inline constexpr int LEVEL_INFO = 2;
inline constexpr int LEVEL_DETAIL = 3;

inline constexpr int MAX_MESSAGE_LENGTH = 255;

/// Logs the formatted text with `code`, then throws `code`, whether or not the record was written.
[[noreturn, gnu::format(printf, 5, 6)]] void writeErrorAndThrow(int level, const char* file, int line, int code,
                                                                const char* format, ...);

/// Logs the formatted text with code 0.
[[gnu::format(printf, 4, 5)]] void writeMessage(int level, const char* file, int line, const char* format,
                                                ...) noexcept;

/// True when the record was written, or was left out because of its level.
bool writeLog(int level, const char* file, int line, const char* text, int code) noexcept;

// The everyday forms. They fill in the level and the caller's place, and a `text` is never taken for a format.

/// Logs an error and throws `code`.
[[noreturn]] void raiseError(int code, const char* text, std::source_location where = std::source_location::current());

/// Logs an error and throws `code` unless `condition` holds. By custom the text is that of the condition.
inline void require(bool condition, int code, const char* text,
                    std::source_location where = std::source_location::current())
{
    if (!condition)
        raiseError(code, text, where);
}

/// Logs an error that the caller deals with itself.
void writeError(int code, const char* text, std::source_location where = std::source_location::current()) noexcept;

/// Logs a diagnostic text.
void writeDetail(const char* text, std::source_location where = std::source_location::current()) noexcept;

/// Logs a diagnostic number; `format` holds one "%d".
void writeDetail(const char* format, int value, std::source_location where = std::source_location::current()) noexcept;

/// Returns what `work()` returns; running out of memory in it is logged and raised as ERROR_OUT_OF_MEMORY.
template <typename Work>
decltype(auto) reportingOutOfMemory(Work&& work, std::source_location where = std::source_location::current())
{
    try {
        return std::forward<Work>(work)();
    } catch (const std::bad_alloc& failure) {
        raiseError(ERROR_OUT_OF_MEMORY, failure.what(), where);
    }
}

// Start-up, in the order of use.

/// Names the INI file. It reads nothing.
void setConfigPath(const std::string& path);

/// Writes an INI file with empty values unless there is one.
void createConfigTemplate();

void reloadConfig();

void setHostInfo(const std::string& version, const std::string& locale);

/// Logs one line about the host and one about the operating system, at LEVEL_INFO. The result is as for writeLog().
bool writeSystemInfo() noexcept;

} // namespace logutil
