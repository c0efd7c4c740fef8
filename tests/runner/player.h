#pragma once

#include "interpreter.h"

#include <chrono>

class wxDialog;

namespace scenario {

/// Starts the program and plays commands on it; one player to a process.
///
/// A command that opens a modal dialog does not return while the dialog is up. So a timer watches from inside
/// whichever main loop is running: it answers message boxes, and plays on within each dialog that comes up.
class Player
{
public:
    /// With `printsTimes`, each command is printed with the time until the view had been redrawn.
    explicit Player(bool printsTimes);
    ~Player();

    HostWindow& host() { return *m_host; }
    MessageBoxes& messages() { return m_messages; }

    /// Plays up to the end or the first failure, ends the program, and gives that failure with its line number.
    /// `lines` is asked when the program is at rest, and may raise to fail the run.
    std::optional<std::string> play(LineSource lines);

private:
    using Clock = std::chrono::steady_clock;

    void scheduleWatch();
    void watch();
    void playInside(wxDialog& dialog);
    void playWhile(const std::function<bool()>& isInPlace);
    void beginNextCommand();
    void completeCommand();
    /// Notes the first failure, as one of that line.
    void attempt(Line line, const std::function<void()>& step);

    bool m_printsTimes;
    LineSource m_lines;
    bool m_atEnd = false;
    Line m_line;
    std::optional<Clock::time_point> m_commandStart; ///< while the last command has not been completed
    std::optional<std::string> m_failure;
    std::vector<wxDialog*> m_enteredDialogs;
    sigc::connection m_watch;

    MessageBoxes m_messages;
    std::optional<HostWindow> m_host;
    std::optional<Interpreter> m_interpreter;
};

} // namespace scenario
