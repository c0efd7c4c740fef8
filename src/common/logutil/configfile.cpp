/*
 * Turns INI text into a LogConfig, and writes a blank INI file for the user to fill in. read() has
 * parseSection() collect the section's values as strings, and makeConfig() converts them one by
 * one. A missing key and an empty value both reach the converters as an empty string, so they give
 * the same default. defaults() relies on this by converting an empty map.
 */
#include "logutil/configfile.h"

#include "leadinginteger.h"
#include "logutil/fileutil.h"
#include "platformfiles.h"
#include "platformpaths.h"

#include <boost/algorithm/string/trim.hpp>

#include <map>
#include <sstream>

namespace logutil {
namespace {

constexpr const char* LOG_SECTION = "Log";
constexpr const char* LOG_LEVEL_KEY = "LogLevel";
constexpr const char* LIMIT_SIZE_KEY = "LimitSizeKB";
constexpr const char* DUMP_LEVEL_KEY = "DumpLevel";
constexpr const char* LIMIT_DUMP_COUNT_KEY = "LimitDumpCount";
constexpr const char* LOG_DIRECTORY_KEY = "LogDirectory";
constexpr const char* DISP_DUMP_KEY = "DispDump";

constexpr std::uint32_t KILOBYTE = 1024;
constexpr std::uint32_t DEFAULT_LIMIT_SIZE = 1024 * KILOBYTE;
constexpr std::uint32_t MAX_INI_SIZE = 1024 * KILOBYTE;
constexpr const char* UNKNOWN_SYSTEM_FOLDER = "0";

using Section = std::map<std::string, std::string>;

std::string trimmed(const std::string& text)
{
    return boost::trim_copy(text, std::locale::classic());
}

/// Empty for a line that is no proper header.
std::string sectionName(const std::string& line)
{
    const size_t open = line.find('[');
    const size_t close = line.rfind(']');
    // "[Log]" has its brackets at 0 and 4, which gives "Log". The test for npos is needed because
    // a '[' without a ']' would pass the first comparison.
    return open < close && close != std::string::npos ? line.substr(open + 1, close - open - 1) : "";
}

// The property tree's INI reader gives up on a repeated key or a stray line; a user's slip must not cost the log.
Section parseSection(const std::string& text, const std::string& name)
{
    // A section that appears twice is merged, and the later value of a repeated key wins.
    Section values;
    bool inSection = false;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Cuts a comment off even within a value. Trimming also removes the '\r' that getline()
        // leaves from a CR LF ending; without it a blank line would not be empty.
        line = trimmed(line.substr(0, line.find(';')));
        if (line.empty())
            continue;
        if (const size_t equals = line.find('='); equals == std::string::npos)
            inSection = sectionName(line) == name;
        else if (inSection)
            values[trimmed(line.substr(0, equals))] = trimmed(line.substr(equals + 1));
    }
    return values;
}

// Names match in capitals only. Empty or unknown text gives LEVEL_INFO.
int levelNamed(const std::string& name)
{
    if (name == "NONE")
        return LEVEL_NONE;
    if (name == "ERROR")
        return LEVEL_ERROR;
    return name == "DETAIL" ? LEVEL_DETAIL : LEVEL_INFO;
}

/// A negative number wraps round to a limit that no log reaches.
std::uint32_t sizeLimit(const std::string& kilobytes)
{
    // "2048" gives 2097152 bytes. Text without a number gives 0, not the default, and the log is
    // then rotated whenever it holds anything.
    return kilobytes.empty() ? DEFAULT_LIMIT_SIZE : static_cast<std::uint32_t>(leadingInteger(kilobytes)) * KILOBYTE;
}

std::string logFolder(const std::string& configured)
{
    if (!configured.empty())
        return withTrailingSeparator(configured);
    // Without a system folder the result is the relative path "0/Temp/ZQJLog/".
    const std::string system = platform::systemFolder();
    return withTrailingSeparator(system.empty() ? UNKNOWN_SYSTEM_FOLDER : system) + "Temp/ZQJLog/";
}

// Takes its own copy of the map, because operator[] inserts an empty string for each missing key.
LogConfig makeConfig(Section values)
{
    const std::string folder = logFolder(values[LOG_DIRECTORY_KEY]);
    return {.logLevel = levelNamed(values[LOG_LEVEL_KEY]),
            .limitSizeBytes = sizeLimit(values[LIMIT_SIZE_KEY]),
            .logFile = folder + "ZQJLog.log",
            .backupFile = folder + "ZQJLogBackup.log",
            .dumpLevel = leadingInteger(values[DUMP_LEVEL_KEY]),
            .limitDumpCount = leadingInteger(values[LIMIT_DUMP_COUNT_KEY]),
            .dumpDir = folder + "ZQJDump/",
            .dispDump = leadingInteger(values[DISP_DUMP_KEY]) != 0};
}

} // namespace

LogConfig ConfigReader::read(const std::string& path)
{
    const std::optional<std::string> text = platform::readFile(path, MAX_INI_SIZE);
    return text ? makeConfig(parseSection(*text, LOG_SECTION)) : defaults();
}

LogConfig ConfigReader::defaults()
{
    return makeConfig({});
}

bool ConfigWriter::writeTemplate(const std::string& path)
{
    // Checked first, so that a file the user has filled in is not replaced by the blank one.
    if (isFile(path) || !ensureParentDirectory(path))
        return false;

    std::string text = std::string("[") + LOG_SECTION + ']' + LINE_END;
    for (const char* key : {LOG_LEVEL_KEY, LIMIT_SIZE_KEY, DUMP_LEVEL_KEY, LIMIT_DUMP_COUNT_KEY, LOG_DIRECTORY_KEY})
        text += std::string(key) + '=' + LINE_END;
    return platform::replaceFile(path, text);
}

} // namespace logutil
