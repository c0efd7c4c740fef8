#include "scratchfolder.h"

#include "comlogger.h"
#include "errorcode.h"
#include "logutil/configfile.h"
#include "logutil/fileutil.h"

#include <gmock/gmock.h>

#include <map>
#include <sstream>

using test::errorOf;
using namespace logutil;
using testing::ElementsAre;
using testing::EndsWith;
using testing::MatchesRegex;

namespace {

const std::string STAMP = R"(\[[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}\],[0-9]+,[0-9]+,)";

class Log : public ScratchFolderTest
{
protected:
    ~Log() override
    {
        // The writer outlives the test, and would bring the folder back.
        start("LogLevel=NONE");
    }

    void start(const std::string& keys)
    {
        test::writeFile(iniFile, "[Log]\n" + keys);
        COMLogger::initialize(iniFile);
        COMLogger::reloadConfig();
    }

    static std::vector<std::string> linesOf(const std::string& path)
    {
        std::vector<std::string> lines;
        std::istringstream text(test::readFile(path));
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }

    static bool writeText(const std::string& text) { return writeLog(LEVEL_ERROR, "a.cpp", 1, text.c_str(), 0); }

    const std::string iniFile = folder + "/ZQJ/ZQJLog.ini";
    const std::string logFile = folder + "/state/ZQJ/Temp/ZQJLog/ZQJLog.log";
    const std::string backupFile = folder + "/state/ZQJ/Temp/ZQJLog/ZQJLogBackup.log";
};

} // namespace

TEST_F(Log, FirstStartWritesTheTemplateAndDescribesTheSystem)
{
    COMLogger::initialize(folder + "\\ZQJ\\ZQJLog.ini");
    COMLogger::reloadConfig();
    COMLogger::setHostInfo("11.0.7", "ja_JP");

    EXPECT_TRUE(COMLogger::writeSystemInfo());
    EXPECT_EQ(test::readFile(iniFile),
              "[Log]\r\nLogLevel=\r\nLimitSizeKB=\r\nDumpLevel=\r\nLimitDumpCount=\r\nLogDirectory=\r\n");
    EXPECT_THAT(linesOf(logFile), ElementsAre(MatchesRegex(STAMP + "Adobe Acrobat 11.0.7 ja_JP\r"),
                                              MatchesRegex(STAMP + "Linux [0-9]+\\.[0-9]+   .*\r")));
}

TEST_F(Log, ReadsAHandEditedConfiguration)
{
    constexpr std::uint32_t MIB = 1 << 20;
    const struct
    {
        const char* text;
        int level;
        std::uint32_t limit;
    } cases[] = {
        {"[Log]\r\nLogLevel=\r\nLimitSizeKB=\r\n", LEVEL_INFO, MIB},
        {"[Log] ; a=b\n\n LogLevel = DETAIL ; why\nLimitSizeKB=+2048kB", LEVEL_DETAIL, 2 * MIB},
        {"[Log]\nLogLevel=detail\nLimitSizeKB=abc", LEVEL_INFO, 0},
        {"[Log]\nLogLevel=NONE\nLogLevel=ERROR\nLimitSizeKB=-1", LEVEL_ERROR, 0xFFFFFC00},
        {"LogLevel=NONE\n[ Log ]\nLogLevel=NONE", LEVEL_INFO, MIB},
        {"[Log]\nstray\nLimitSizeKB=1\n[Log]\nLogLevel=NONE", LEVEL_NONE, MIB},
    };
    for (const auto& [text, level, limit] : cases) {
        test::writeFile(iniFile, text);
        const LogConfig config = ConfigReader::read(iniFile);
        EXPECT_EQ(config.logLevel, level) << text;
        EXPECT_EQ(config.limitSizeBytes, limit) << text;
    }
}

TEST_F(Log, BackslashesInTheConfiguredFolderSeparate)
{
    start("LogDirectory=" + folder + "\\my\\logs\\");
    EXPECT_TRUE(writeText("here"));
    EXPECT_THAT(test::readFile(folder + "/my/logs/ZQJLog.log"), EndsWith(",here,0\r\n"));
}

TEST_F(Log, SplitsPathTexts)
{
    const struct
    {
        const char *path, *parent, *base;
    } cases[] = {
        {"", "", ""},
        {"/", "", ""},
        {"a.cpp", "", "a.cpp"},
        {"/a", "/", "a"},
        {"a/b/", "a", ""},
        {"C:\\a\\b", "C:/a", "b"},
        {"a\\\x95\\b", "a", "\x95\\b"},
    };
    for (const auto& [path, parent, base] : cases) {
        EXPECT_EQ(getParentDirectory(path), parent) << path;
        EXPECT_EQ(getBaseName(path), base) << path;
    }
}

TEST_F(Log, RecordsErrorsAndRaisesTheirCode)
{
    start("LogLevel=DETAIL");
    const std::string longText(300, 'x');

    EXPECT_EQ(errorOf([] { writeErrorAndThrow(1, "src\\a.cpp", 7, -6, "%d, %s", 1, "b"); }), -6);
    EXPECT_EQ(errorOf([] { require(true, ERROR_CUTTER_STATE, "unseen"); }), 0);
    EXPECT_EQ(errorOf([] { require(false, ERROR_TARGET_TOO_SMALL, "100%s%n"); }), -8);
    EXPECT_EQ(errorOf([] { reportingOutOfMemory([] { throw std::bad_alloc(); }); }), -5);
    writeDetail("Tint is %d", 40);
    writeDetail(longText.c_str());

    EXPECT_THAT(linesOf(logFile), ElementsAre(MatchesRegex(STAMP + "ERROR,a.cpp,7,1, b,-6\r"),
                                              MatchesRegex(STAMP + "ERROR,log_test.cpp,[0-9]+,100%s%n,-8\r"),
                                              EndsWith(",std::bad_alloc,-5\r"),
                                              MatchesRegex(STAMP + "DETAIL,log_test.cpp,[0-9]+,Tint is 40,0\r"),
                                              EndsWith(',' + longText.substr(0, 255) + ",0\r")));
}

TEST_F(Log, LeavesOutWhatIsAboveTheLevel)
{
    start("LogLevel=ERROR");
    EXPECT_TRUE(writeLog(LEVEL_INFO, "a.cpp", 1, "unseen", 0));
    EXPECT_TRUE(COMLogger::writeSystemInfo());
    EXPECT_FALSE(isFile(logFile));
}

TEST_F(Log, RotatesOnceTheLimitIsPassed)
{
    start("LimitSizeKB=1");
    test::writeFile(logFile, std::string(1023, 'x') + '\n');

    EXPECT_TRUE(writeText("at the limit"));
    EXPECT_FALSE(isFile(backupFile));
    EXPECT_TRUE(writeText("past it"));
    EXPECT_THAT(linesOf(backupFile), ElementsAre(EndsWith("x"), EndsWith("at the limit,0\r")));
    EXPECT_THAT(linesOf(logFile), ElementsAre(EndsWith("past it,0\r")));
}

TEST_F(Log, AFailedRotationKeepsTheLogAndTheErrorIsStillRaised)
{
    start("LimitSizeKB=0");
    test::writeFile(logFile, "old");
    std::filesystem::create_directory(backupFile);

    EXPECT_FALSE(writeText("lost"));
    EXPECT_EQ(errorOf([] { raiseError(ERROR_UNEXPECTED, "lost"); }), -4);
    EXPECT_EQ(test::readFile(logFile), "old");
}

TEST_F(Log, ProcessesWritingAcrossRotationsTearAndLoseNoLine)
{
    constexpr int WRITERS = 4;
    constexpr int RECORDS = 400;
    constexpr size_t LIMIT = 16 * 1024;
    start("LimitSizeKB=16");

    std::vector<pid_t> writers;
    for (int i = 0; i < WRITERS; ++i) {
        writers.push_back(spawn([] {
            bool written = true;
            for (int record = 0; record < RECORDS; ++record)
                written = writeLog(LEVEL_ERROR, "a.cpp", record, std::string(200, 'x').c_str(), -1) && written;
            return written;
        }));
    }
    for (const pid_t writer : writers)
        EXPECT_TRUE(succeeded(writer));

    // The last two generations remain: in them each writer's records are whole, and run on to its last one.
    std::map<int, int> lastRecordOf;
    for (const std::string& file : {backupFile, logFile}) {
        for (const std::string& line : linesOf(file)) {
            ASSERT_THAT(line, MatchesRegex(STAMP + "ERROR,a.cpp,[0-9]+,x{200},-1\r"));
            int process = 0, record = 0;
            std::sscanf(line.c_str(), "%*[^,],%d,%*d,ERROR,a.cpp,%d", &process, &record);
            EXPECT_EQ(++lastRecordOf.try_emplace(process, record - 1).first->second, record);
        }
    }
    EXPECT_THAT(lastRecordOf, testing::Each(testing::Pair(testing::_, RECORDS - 1)));
    ASSERT_GT(getFileSize(backupFile), LIMIT);
    EXPECT_LE(getFileSize(backupFile) - linesOf(backupFile).back().size() - 1, LIMIT);
}
