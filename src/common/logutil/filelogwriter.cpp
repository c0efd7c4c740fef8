/*
 * Turns log records into comma-separated lines and appends them to the log file. write() and
 * writeSystemInfo() both compare levels first, build their text with stampedLine() and hand it to
 * append(), which rotates a file that has grown too large. init() only remembers the INI path; the
 * level, limit and file names come through setConfig().
 */
#include "logutil/filelogwriter.h"

#include "logutil/fileutil.h"
#include "platformfiles.h"
#include "platformprocess.h"
#include "sysinfo/sysinfo.h"

#include <cstdio>

namespace logutil {

bool FileLogWriter::write(const LogRecord& record)
{
    return record.level > m_config.logLevel || append(formatLine(record));
}

void FileLogWriter::init(const std::string& configPath)
{
    m_configPath = configPath;
    m_initialized = true;
}

bool FileLogWriter::writeSystemInfo(const sysinfo::SysInfo& system)
{
    return LEVEL_INFO > m_config.logLevel ||
           append(stampedLine(system.getHostInfo()) + stampedLine(system.getOsInfo()));
}

std::string FileLogWriter::timestamp()
{
    const platform::LocalTime now = platform::localTime();
    char text[MAX_MESSAGE_LENGTH];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d.%03d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second, now.millisecond);
    return text;
}

const char* FileLogWriter::levelName(int level)
{
    switch (level) {
    case LEVEL_ERROR:
        return "ERROR";
    case LEVEL_INFO:
        return "INFO";
    default:
        return "DETAIL";
    }
}

std::string FileLogWriter::stampedLine(const std::string& text)
{
    return '[' + timestamp() + "]," + std::to_string(platform::processId()) + ',' +
           std::to_string(platform::threadId()) + ',' + text + LINE_END;
}

std::string FileLogWriter::formatLine(const LogRecord& record)
{
    return stampedLine(std::string(levelName(record.level)) + ',' + record.file + ',' + std::to_string(record.line) +
                       ',' + record.message + ',' + std::to_string(record.code));
}

bool FileLogWriter::append(const std::string& lines)
{
    // The size is tested before writing, so the file may pass the limit by the last lines added.
    // When rotation fails the new lines are dropped, which keeps the file from growing on.
    if (getFileSize(m_config.logFile) > m_config.limitSizeBytes && !rotate())
        return false;
    return ensureParentDirectory(m_config.logFile) && platform::appendToFile(m_config.logFile, lines);
}

bool FileLogWriter::rotate()
{
    // The log is removed only after a complete copy, so a failed copy loses nothing.
    return copyFile(m_config.logFile, m_config.backupFile) && removeFile(m_config.logFile);
}

} // namespace logutil
