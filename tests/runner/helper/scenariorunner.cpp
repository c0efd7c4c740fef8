/*
 * Starts the scenario program as a child process on a script text and turns its exit status into a
 * test result. Installing a copy only changes which program later runs start; folders and
 * variables stay the same.
 */
#include "scenariorunner.h"

namespace test {

Path ScenarioRunner::builtProgram()
{
    return SCENARIO_PROGRAM;
}

void ScenarioRunner::installIn(const Path& folder)
{
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    fs::copy(builtProgram().parent_path() / "plug_ins", folder / "plug_ins", fs::copy_options::recursive);
    m_program = folder / builtProgram().filename();
    fs::copy(builtProgram(), m_program);
}

testing::AssertionResult ScenarioRunner::run(const std::string& script, const std::vector<std::string>& options)
{
    const Path scriptFile = m_home / "script";
    writeFile(scriptFile, script);

    // env reads its NAME=value words up to the first other word, so the variables stand before the
    // program.
    std::vector<std::string> command{"env", "--chdir", m_folder};
    command.insert(command.end(), m_variables.begin(), m_variables.end());
    command.push_back(m_program);
    command.insert(command.end(), options.begin(), options.end());
    command.push_back(scriptFile);

    m_result = runCommand(command);
    return testing::AssertionResult(m_result.status == 0) << "exit status " << m_result.status << '\n'
                                                          << m_result.output << m_result.errors;
}

} // namespace test
