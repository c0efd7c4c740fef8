#pragma once

#include "logutil/logconfig.h"

#include <string>

namespace sysinfo {
class SysInfo;
}

namespace logutil {

struct LogRecord
{
    int level;
    /// The base name of the reporting source file.
    std::string file;
    int line;
    std::string message;
    /// 0 for a diagnostic message.
    int code;
};

class LogWriter
{
public:
    virtual ~LogWriter() = default;

    /// True when the record was written, or was left out because of its level.
    virtual bool write(const LogRecord& record) = 0;

    /// Names the INI file. It reads nothing.
    virtual void init(const std::string& configPath) = 0;
};

/// Writes one line per record, unbuffered, and keeps one older generation of the file. The caller holds the log mutex.
class FileLogWriter : public LogWriter
{
public:
    bool write(const LogRecord& record) override;
    void init(const std::string& configPath) override;

    /// Writes the host's line and the system's line together, at LEVEL_INFO.
    bool writeSystemInfo(const sysinfo::SysInfo& system);

    bool isInitialized() const { return m_initialized; }
    const std::string& getConfigPath() const { return m_configPath; }
    void setConfig(LogConfig config) { m_config = std::move(config); }

private:
    static std::string timestamp();
    static const char* levelName(int level);
    static std::string stampedLine(const std::string& text);
    static std::string formatLine(const LogRecord& record);

    bool append(const std::string& lines);
    bool rotate();

    bool m_initialized = false;
    std::string m_configPath;
    LogConfig m_config;
};

} // namespace logutil
