#pragma once

#include "command.h"
#include "files.h"

#include <gtest/gtest.h>

namespace test {

/// Runs script texts in quorvane-scenario; the test needs a display. The runs of one object share a current folder,
/// settings and logs, so a second run is a restart of the program.
class ScenarioRunner
{
public:
    /// Succeeds when the exit status is 0, and otherwise tells what the runner printed.
    testing::AssertionResult run(const std::string& script, const std::vector<std::string>& options = {});

    /// Of the last run.
    const CommandResult& result() const { return m_result; }

    /// Where a relative path in a script leads.
    Path file(std::string_view name) const { return m_folder / name; }
    Path configFolder() const { return m_home / "config"; }
    Path stateFolder() const { return m_home / "state"; }

    /// For the following runs.
    void setVariable(const std::string& name, const std::string& value) { m_variables.push_back(name + "=" + value); }

    /// The following runs start a copy of the program and its plug-in in that folder, which is made.
    void installIn(const Path& folder);

private:
    static Path builtProgram();

    Path m_program = builtProgram();
    Path m_folder = scratchFolder();
    Path m_home = scratchFolder();
    std::vector<std::string> m_variables{"XDG_CONFIG_HOME=" + configFolder().string(),
                                         "XDG_STATE_HOME=" + stateFolder().string()};
    CommandResult m_result;
};

} // namespace test
