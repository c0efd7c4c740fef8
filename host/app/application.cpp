/*
 * Keeps the one running application reachable and guards the way into plug-in code. A button or
 * menu item runs only while the application is idle, and its procedure goes through callOut, which
 * counts it so that isBusy holds until it returns and turns whatever it throws into an alert and a
 * false result. Notifications use the same door. The modal depth feeds the same busy test, so each
 * beginModal needs its endModal.
 */
#include "application.h"

#include "handtool.h"
#include "language.h"

namespace host {
namespace {

Application* currentApplication = nullptr;

} // namespace

// Call it only from within a catch block: the bare throw ends the program when no exception is
// being handled.
std::string currentErrorText()
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return "There is not enough memory.";
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "An unexpected error occurred.";
    }
}

Application::Application(Frontend& frontend) : m_frontend(frontend), m_language(userLanguage()), m_tools{handTool()}
{
    if (currentApplication)
        throw HostError("The application is already running.");
    currentApplication = this;
}

Application::~Application()
{
    currentApplication = nullptr;
}

Application& Application::current()
{
    if (!currentApplication)
        throw HostError("The application is not running.");
    return *currentApplication;
}

void Application::execute(const Command& command)
{
    requireIdle();
    if (command.execute.proc && command.isEnabled())
        callOut([&] { command.execute.proc(command.execute.clientValue); });
}

void Application::subscribe(AVNotification notification, AVNotificationProc proc)
{
    if (proc)
        m_subscriptions.emplace(notification, proc);
}

void Application::beginModal()
{
    ++m_modalDepth;
    m_frontend.stateChanged();
}

void Application::endModal()
{
    if (m_modalDepth == 0)
        throw HostError("No modal window is up.");
    --m_modalDepth;
    m_frontend.stateChanged();
}

void Application::forgetExtensions()
{
    m_tools = {handTool()};
    m_subscriptions.clear();
    m_controls = {};
    m_modalDepth = 0;
}

bool Application::callOut(const std::function<void()>& call)
{
    bool succeeded = true;
    // A count and not a flag, because calls nest: a tool that switches tools from its click takes
    // it from 1 to 2 and back to 1, and the application stays busy throughout.
    ++m_runningCalls;
    try {
        call();
    } catch (...) {
        succeeded = false;
        m_frontend.showCursor({});
        m_frontend.alert(currentErrorText());
    }
    // Lowered before stateChanged, so that the frontend no longer finds this call at work.
    --m_runningCalls;
    m_frontend.stateChanged();
    return succeeded;
}

bool Application::notify(AVNotification notification, AVDoc document, std::uint32_t flags)
{
    bool succeeded = true;
    // The &= does not short-circuit, so later subscribers are called even after one has failed.
    for (auto [entry, end] = m_subscriptions.equal_range(notification); entry != end; ++entry)
        succeeded &= callOut([&, proc = entry->second] { proc(document, flags); });
    return succeeded;
}

void Application::requireIdle() const
{
    if (isBusy())
        throw HostError("This cannot be done while a tool or a dialog is at work.");
}

Document& Application::commandTarget() const
{
    requireIdle();
    if (!m_active)
        throw HostError("No document is open.");
    return *m_active;
}

} // namespace host
