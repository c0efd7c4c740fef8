#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

/// Gives each test an empty folder, with an awkward name, in which the settings and the logs go.
class ScratchFolderTest : public testing::Test
{
protected:
    ScratchFolderTest()
    {
        std::filesystem::create_directories(folder);
        setenv("XDG_CONFIG_HOME", folder.c_str(), true);
        setenv("XDG_STATE_HOME", (folder + "/state").c_str(), true);
    }

    ~ScratchFolderTest() override { std::filesystem::remove_all(folder); }

    static std::string contentsOf(const std::string& path)
    {
        std::ostringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        return text.str();
    }

    static void writeFile(const std::filesystem::path& path, const std::string& contents)
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << contents;
    }

    /// Runs `work` in a child process.
    template <typename Work>
    static pid_t spawn(Work work)
    {
        const pid_t child = fork();
        if (child == 0)
            _exit(work() ? EXIT_SUCCESS : EXIT_FAILURE);
        return child;
    }

    /// Waits for the child, and tells what its work returned.
    static bool succeeded(pid_t child)
    {
        int status = 0;
        return waitpid(child, &status, 0) == child && status == 0;
    }

    const std::string folder = testing::TempDir() + "quorvane " + std::to_string(getpid()) + " café";
};
