#pragma once

#include <deque>
#include <gtk/gtk.h>
#include <string>
#include <vector>

namespace scenario {

/// Reads and answers the message boxes of the host and of the plug-in.
class MessageBoxes
{
public:
    /// Prints and answers the box that is up, and says whether there was one. A box without the button, or a file
    /// chooser, is dismissed and raises.
    bool answerOpenBox();

    /// For one box; those that have none get OK.
    void queueAnswer(const std::string& label) { m_answers.push_back(label); }
    /// The screen, while the next box is up, goes into the file.
    void photographNext(const std::string& file) { m_screenshot = file; }

    /// Line breaks are blanks in these.
    const std::vector<std::string>& texts() const { return m_texts; }
    /// Those that have come since the last call.
    std::vector<std::string> takeUnread();

    /// What stands before each text on the standard output.
    void setPrefix(const std::string& prefix) { m_prefix = prefix; }

private:
    void read(GtkWidget* box);
    void answer(GtkWidget* box);
    void photograph(const std::string& file);

    std::string m_prefix = "message: ";
    std::deque<std::string> m_answers;
    std::string m_screenshot;
    bool m_isPhotographing = false;
    std::vector<std::string> m_texts;
    std::size_t m_readCount = 0;
};

} // namespace scenario
