/*
 * Binds the host's call tables to the program and drives the application as a user would. Alerts
 * are collected as they come, and undo() and redo() turn a new one into an exception.
 */
#include "testhost.h"

#include "atrest.h"
#include "sdkhost.h"

namespace test {

TestHost::TestHost()
{
    if (!importHostTables(host::calls::getTable))
        throw std::runtime_error("the host lacks a table");
}

TestHost::TestHost(const Path& pdf) : TestHost()
{
    TestHost::open(pdf);
}

TestHost::~TestHost()
{
    // An exception leaving a destructor would end the program; this way it is a failed
    // expectation.
    EXPECT_NO_THROW(m_application.closeAll());
}

AVDoc TestHost::open(const Path& pdf)
{
    return &m_application.open(pdf);
}

Path TestHost::save()
{
    const Path file = scratchFile("saved.pdf");
    m_application.save(file);
    return file;
}

AVDevPoint TestHost::toDevice(double x, double y) const
{
    return AVPageViewPointToDevice(pageView(), fixedPoint(x, y));
}

void TestHost::undo()
{
    runWithoutAlert(&host::Application::undo);
}

void TestHost::redo()
{
    runWithoutAlert(&host::Application::redo);
}

void TestHost::drag(const std::vector<AVDevPoint>& positions, std::uint32_t modifiers)
{
    // Position 0 is the press; the polls take the others in order and get nothing after the last.
    std::size_t next = 1;
    m_application.click(positions.at(0), modifiers,
                        [&] { return next < positions.size() ? std::optional(positions[next++]) : std::nullopt; });
}

testing::AssertionResult TestHost::holdsNothing() const
{
    const std::optional<std::string> unfinished = findUnfinished(m_application);
    return testing::AssertionResult(!unfinished) << unfinished.value_or("");
}

void TestHost::runWithoutAlert(void (host::Application::*command)())
{
    // Alerts of earlier commands stay in the list, so only its growth counts.
    const std::size_t before = m_alerts.size();
    (m_application.*command)();
    if (m_alerts.size() > before)
        throw std::runtime_error(m_alerts.back());
}

} // namespace test
