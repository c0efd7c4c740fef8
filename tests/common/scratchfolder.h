#pragma once

#include "files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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

    const std::string folder = test::scratchFile("corner café");
};
