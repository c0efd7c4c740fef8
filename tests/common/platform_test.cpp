#include "scratchfolder.h"

#include "namedmutex.h"
#include "platformfiles.h"
#include "platformpaths.h"

#include <csignal>

using namespace std::chrono_literals;
namespace fs = std::filesystem;

using Platform = ScratchFolderTest;

TEST_F(Platform, JoinsPathsWithOneNativeSeparator)
{
    EXPECT_EQ(platform::joinPath("/home/josé", "\\ZQJ\\ZQJLog.ini"), "/home/josé/ZQJ/ZQJLog.ini");
    EXPECT_EQ(platform::joinPath("/data\\", "ZQJ"), "/data/ZQJ");
    EXPECT_EQ(platform::joinPath("", "ZQJ\\ZQJLog.ini"), "ZQJ/ZQJLog.ini");
}

TEST_F(Platform, EncodesFileUrls)
{
    EXPECT_EQ(platform::fileUrl("/opt/My Café/#1?100%\\index_book.htm"),
              "file:///opt/My%20Caf%C3%A9/%231%3F100%25/index_book.htm");
}

TEST_F(Platform, FallsBackToTheHomeFolder)
{
    setenv("HOME", folder.c_str(), true);
    setenv("XDG_CONFIG_HOME", "relative", true);
    unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(platform::applicationDataFolder(), folder + "/.config");
    EXPECT_EQ(platform::systemFolder(), folder + "/.local/state/ZQJ");
}

TEST_F(Platform, ReplacingAFileKeepsItsLinkAndPermissions)
{
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    test::writeFile(folder + "/real", "old");
    fs::permissions(folder + "/real", ownerOnly);
    fs::create_symlink("real", folder + "/link");

    ASSERT_TRUE(platform::replaceFile(folder + "\\link", "new"));
    EXPECT_EQ(test::readFile(folder + "/real"), "new");
    EXPECT_EQ(fs::status(folder + "/real").permissions(), ownerOnly);
}

TEST_F(Platform, NamedMutexKeepsOthersOutUntilItsHolderDies)
{
    const std::string name = "Global\\Test" + std::to_string(getpid());
    const pid_t holder = spawn([&] {
        const platform::NamedMutexLock lock(name, 0ms);
        return lock.isLocked() && raise(SIGSTOP) == 0;
    });
    int status = 0;
    ASSERT_EQ(waitpid(holder, &status, WUNTRACED), holder);
    ASSERT_TRUE(WIFSTOPPED(status));

    EXPECT_FALSE(platform::NamedMutexLock(name, 20ms).isLocked());
    EXPECT_TRUE(platform::NamedMutexLock(name + "-other", 0ms).isLocked());

    kill(holder, SIGKILL);
    EXPECT_TRUE(platform::NamedMutexLock(name, 30s).isLocked());
    waitpid(holder, nullptr, 0);
}
