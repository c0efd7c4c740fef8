/*
 * Finds GTK message boxes that have come up, notes and prints their text, and clicks the button
 * that the script has queued. Player's timer calls answerOpenBox() again and again, so a dialog is
 * marked at first sight and passed over afterwards. Answers and the screenshot request have to be
 * queued before the box opens; each serves one box.
 */
#include "messageboxes.h"

#include "label.h"
#include "script.h"
#include "widgets.h"

#include <algorithm>
#include <glibmm/main.h>
#include <glibmm/utility.h>
#include <iostream>
#include <utility>

namespace scenario {
namespace {

constexpr char HANDLED_KEY[] = "scenario-handled";

/// A dialog stays on the screen for a moment after it has been answered.
GtkWidget* takeNewDialog(GType type)
{
    for (GtkWidget* dialog : visibleWindows(type)) {
        if (!g_object_get_data(G_OBJECT(dialog), HANDLED_KEY)) {
            // The value just has to be non-null; set before the answer, it keeps a later look from
            // answering twice.
            g_object_set_data(G_OBJECT(dialog), HANDLED_KEY, dialog);
            return dialog;
        }
    }
    return nullptr;
}

[[noreturn]] void dismiss(GtkWidget* dialog, const std::string& reason)
{
    // The box is closed before the raise, or the code that opened it would go on waiting.
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_DELETE_EVENT);
    throw Failure(reason);
}

std::string textProperty(GtkWidget* widget, const char* name)
{
    char* text = nullptr;
    g_object_get(widget, name, &text, nullptr);
    // g_object_get hands over a copy, which this call frees; a null text becomes an empty string.
    return Glib::convert_return_gchar_ptr_to_stdstring(text);
}

} // namespace

bool MessageBoxes::answerOpenBox()
{
    // The box that is being photographed is still up, and nothing else is to happen meanwhile.
    if (m_isPhotographing)
        return true;
    if (GtkWidget* chooser = takeNewDialog(GTK_TYPE_FILE_CHOOSER_DIALOG))
        dismiss(chooser, "a script cannot choose files; it has the commands open and save");
    GtkWidget* box = takeNewDialog(GTK_TYPE_MESSAGE_DIALOG);
    if (box) {
        read(box);
        answer(box);
    }
    return box != nullptr;
}

std::vector<std::string> MessageBoxes::takeUnread()
{
    // The old count marks where the unread texts start, and the new one is the present size: with
    // 3 read of 5, the last two are given.
    return {m_texts.begin() + std::exchange(m_readCount, m_texts.size()), m_texts.end()};
}

void MessageBoxes::read(GtkWidget* box)
{
    std::string text = textProperty(box, "text");
    if (const std::string detail = textProperty(box, "secondary-text"); !detail.empty())
        text += ' ' + detail;
    std::ranges::replace(text, '\n', ' ');
    std::cout << m_prefix << text << std::endl;
    m_texts.push_back(text);
}

void MessageBoxes::answer(GtkWidget* box)
{
    std::string wanted = "OK";
    if (!m_answers.empty()) {
        wanted = m_answers.front();
        m_answers.pop_front();
    }
    if (const std::string file = std::exchange(m_screenshot, {}); !file.empty()) {
        try {
            photograph(file);
        } catch (const Failure& failure) {
            dismiss(box, failure.what());
        }
    }
    for (GtkWidget* button : widgetsOfType(box, GTK_TYPE_BUTTON)) {
        // GTK words a stock button in the language of the system.
        const bool isOk = button == gtk_dialog_get_widget_for_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
        if (Label(wanted).matches(isOk ? "OK" : shownText(button)))
            return gtk_button_clicked(GTK_BUTTON(button));
    }
    dismiss(box, "the message box has no button " + inQuotes(wanted));
}

void MessageBoxes::photograph(const std::string& file)
{
    constexpr int SHOWING_MILLISECONDS = 300;
    m_isPhotographing = true;
    bool isShown = false;
    // The timer writes to a local variable, so the loop must not be left before it has fired.
    Glib::signal_timeout().connect_once([&] { isShown = true; }, SHOWING_MILLISECONDS);
    while (!isShown)
        Glib::MainContext::get_default()->iteration(true);
    // Cleared before the file is written, so that a failure there cannot leave later boxes
    // unanswered.
    m_isPhotographing = false;
    saveScreenshot(file);
}

} // namespace scenario
