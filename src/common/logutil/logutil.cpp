/*
 * Formats error, diagnostic and system records and passes them to one FileLogWriter that the whole
 * process shares. The error and message functions end in writeLog(), which, like
 * writeSystemInfo(), does its work inside whileLocked(). The writer and the host description live
 * in function-local statics, so the set-up functions change the same objects that later records
 * use. Call setConfigPath() before createConfigTemplate() and reloadConfig(), as both take the
 * path from the writer.
 */
#include "logutil/logutil.h"

#include "logutil/configfile.h"
#include "logutil/filelogwriter.h"
#include "logutil/fileutil.h"
#include "logutil/mutexlock.h"
#include "sysinfo/hostinfo.h"
#include "sysinfo/sysinfo.h"

#include <array>
#include <cstdarg>
#include <cstdio>

namespace logutil {
namespace {

constexpr const char* LOG_MUTEX_NAME = "Global\\LogManagerMutex";
constexpr int NO_ERROR_CODE = 0;

using MessageBuffer = std::array<char, MAX_MESSAGE_LENGTH + 1>;

FileLogWriter& writer()
{
    // Built on the first call, so it is ready whichever part of the program logs first.
    static FileLogWriter instance;
    return instance;
}

HostInfo& hostInfo()
{
    static HostInfo instance;
    return instance;
}

/// Needs no heap, which may be what has just run out.
MessageBuffer formatMessage(const char* format, std::va_list arguments)
{
    // Zero-filled, so a null format yields an empty text. vsnprintf() stops after 255 characters
    // and still leaves room for the terminator.
    MessageBuffer text{};
    if (format)
        std::vsnprintf(text.data(), text.size(), format, arguments);
    return text;
}

/// Runs `write` while no other process writes to the log. Logging never adds a failure to the one it reports.
template <typename Write>
bool whileLocked(Write write) noexcept
{
    try {
        const MutexLock lock(LOG_MUTEX_NAME);
        if (!lock.isLocked())
            return false;
        // Covers a record that is logged before setConfigPath() was ever called.
        if (!writer().isInitialized())
            writer().init("");
        return write();
    } catch (const std::exception&) {
        return false;
    }
}

int lineOf(const std::source_location& where)
{
    return static_cast<int>(where.line());
}

} // namespace

void writeErrorAndThrow(int level, const char* file, int line, int code, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const MessageBuffer text = formatMessage(format, arguments);
    va_end(arguments);

    writeLog(level, file, line, text.data(), code);
    throw code;
}

void writeMessage(int level, const char* file, int line, const char* format, ...) noexcept
{
    std::va_list arguments;
    va_start(arguments, format);
    const MessageBuffer text = formatMessage(format, arguments);
    va_end(arguments);

    writeLog(level, file, line, text.data(), NO_ERROR_CODE);
}

bool writeLog(int level, const char* file, int line, const char* text, int code) noexcept
{
    if (!file || !text)
        return false;
    return whileLocked([&] {
        // Cuts here too, because writeError() passes its text on without formatMessage(): of 300
        // characters the first 255 remain. The string is made inside the lambda so that a failed
        // allocation ends in the handler of whileLocked() and does not leave this noexcept
        // function.
        const std::string message(std::string_view(text).substr(0, MAX_MESSAGE_LENGTH));
        return writer().write({level, getBaseName(file), line, message, code});
    });
}

void raiseError(int code, const char* text, std::source_location where)
{
    writeErrorAndThrow(LEVEL_ERROR, where.file_name(), lineOf(where), code, "%s", text);
}

void writeError(int code, const char* text, std::source_location where) noexcept
{
    writeLog(LEVEL_ERROR, where.file_name(), lineOf(where), text, code);
}

void writeDetail(const char* text, std::source_location where) noexcept
{
    writeMessage(LEVEL_DETAIL, where.file_name(), lineOf(where), "%s", text);
}

void writeDetail(const char* format, int value, std::source_location where) noexcept
{
    writeMessage(LEVEL_DETAIL, where.file_name(), lineOf(where), format, value);
}

void setConfigPath(const std::string& path)
{
    writer().init(path);
}

void createConfigTemplate()
{
    ConfigWriter::writeTemplate(writer().getConfigPath());
}

void reloadConfig()
{
    writer().setConfig(ConfigReader::read(writer().getConfigPath()));
}

void setHostInfo(const std::string& version, const std::string& locale)
{
    hostInfo() = {version, locale};
}

bool writeSystemInfo() noexcept
{
    return whileLocked([] {
        sysinfo::AcroPluginSysInfo system;
        system.setHostInfo(hostInfo());
        return writer().writeSystemInfo(system);
    });
}

} // namespace logutil
