/*
 * Plays a script's lines in a loop that completes the last command and then begins the next. When
 * a command opens a modal dialog, the timer's watch() starts the same loop inside it, and both
 * levels share the line source, the current line and the first failure. The host must exist before
 * the interpreter and outlive it.
 */
#include "player.h"

#include "pluginwindow.h"
#include "toolkitfaults.h"

#include <iostream>

namespace scenario {
namespace {

constexpr unsigned WATCH_MILLISECONDS = 2;

/// Keys must arrive as they are typed, and no desktop need be listening.
void keepDesktopOut()
{
    setenv("GTK_IM_MODULE", "gtk-im-context-simple", true);
    setenv("NO_AT_BRIDGE", "1", true);
    setenv("GDK_BACKEND", "x11", true);
}

void requireNoToolkitFault()
{
    if (const std::optional<std::string> fault = firstToolkitFault())
        throw Failure(*fault);
}

} // namespace

Player::Player(bool printsTimes) : m_printsTimes(printsTimes)
{
    keepDesktopOut();
    watchForToolkitFaults();
    // Started before the host, so that a message box during its start is answered too.
    scheduleWatch();
    m_interpreter.emplace(m_host.emplace(), m_messages);
    m_host->waitUntilDrawn();
}

Player::~Player()
{
    // The pending timer holds this object's address.
    m_watch.disconnect();
}

std::optional<std::string> Player::play(LineSource lines)
{
    m_lines = std::move(lines);
    playWhile([] { return true; });
    // If the script ended inside a dialog, the command that opened it has not been checked since
    // the dialog closed.
    attempt(m_line, [this] { completeCommand(); });

    const Line end{m_line.number, "at the end of the script"};
    if (!m_failure)
        attempt(end, [this] { m_interpreter->finish(); });
    m_interpreter.reset();
    m_host.reset();
    attempt(end, requireNoToolkitFault);
    return m_failure;
}

// A timer is not called again while it is running, so each look has a timer of its own.
void Player::scheduleWatch()
{
    const auto look = [this] {
        scheduleWatch();
        attempt(m_line, [this] { watch(); });
        return false;
    };
    m_watch = Glib::signal_timeout().connect(look, WATCH_MILLISECONDS, Glib::PRIORITY_LOW);
}

void Player::watch()
{
    if (m_messages.answerOpenBox())
        return;
    wxDialog* dialog = frontModalDialog();
    // While a dialog is being played the timer goes on looking, and must not enter it again.
    if (dialog && std::ranges::count(m_enteredDialogs, dialog) == 0)
        playInside(*dialog);
}

void Player::playInside(wxDialog& dialog)
{
    m_enteredDialogs.push_back(&dialog);
    playWhile([&] { return dialog.IsModal(); });
    // Still modal here means that the script ended or failed inside the dialog, whose opener
    // cannot return until it is closed.
    if (dialog.IsModal())
        PlugInWindow::front().clickCloseBox();
    if (dialog.IsModal()) {
        dialog.EndModal(wxID_CANCEL);
        attempt(m_line, [] { throw Failure("the dialog does not close"); });
    }
    m_enteredDialogs.pop_back();
}

// The command that closes a dialog is completed outside it, when the dialog's opener has done its work.
void Player::playWhile(const std::function<bool()>& isInPlace)
{
    const auto goesOn = [&] { return !m_failure && !m_atEnd && isInPlace(); };
    while (goesOn()) {
        attempt(m_line, [this] { completeCommand(); });
        if (goesOn())
            beginNextCommand();
    }
}

void Player::beginNextCommand()
{
    std::optional<Line> line;
    attempt(m_line, [&] { line = m_lines(); });
    m_atEnd = !line;
    if (m_atEnd)
        return;
    m_line = *line;
    m_commandStart = Clock::now();
    // The line is passed as a copy: m_line moves on while execute() is inside a dialog, and a
    // failure must still name the command that began there.
    attempt(*line, [&] { m_interpreter->execute(Words(line->text)); });
}

void Player::completeCommand()
{
    m_host->waitUntilDrawn();
    // Taken out, so that a command is timed once; one that opens a dialog is timed by the loop
    // inside it. 12.1 ms counts as 13.
    const std::optional<Clock::time_point> start = std::exchange(m_commandStart, std::nullopt);
    if (start && m_printsTimes) {
        const auto taken = std::chrono::ceil<std::chrono::milliseconds>(Clock::now() - *start);
        std::cout << "time: " << taken.count() << ' ' << m_line.text << std::endl;
    }
    requireNoToolkitFault();
    m_interpreter->checkOutcome();
}

// Nothing thrown by a step passes this point. The noted failure makes goesOn() false at each
// level, so nested dialogs are closed one after another. Later failures are dropped.
void Player::attempt(Line line, const std::function<void()>& step)
{
    try {
        step();
    } catch (...) {
        if (!m_failure)
            m_failure = "line " + std::to_string(line.number) + ": " + line.text + ": " + host::currentErrorText();
    }
}

} // namespace scenario
