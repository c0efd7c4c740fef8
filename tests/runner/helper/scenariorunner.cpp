#include "scenariorunner.h"

namespace test {

testing::AssertionResult ScenarioRunner::run(const std::string& script, const std::vector<std::string>& options)
{
    const Path scriptFile = m_home / "script";
    writeFile(scriptFile, script);

    std::vector<std::string> command{"env", "--chdir", m_folder};
    command.insert(command.end(), m_variables.begin(), m_variables.end());
    command.push_back(SCENARIO_PROGRAM);
    command.insert(command.end(), options.begin(), options.end());
    command.push_back(scriptFile);

    m_result = runCommand(command);
    return testing::AssertionResult(m_result.status == 0) << "exit status " << m_result.status << '\n'
                                                          << m_result.output << m_result.errors;
}

} // namespace test
