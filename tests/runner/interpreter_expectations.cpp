// What may follow `expect`.

#include "atrest.h"
#include "interpreter.h"
#include "pluginwindow.h"
#include "taggedcontent.h"

namespace scenario {
namespace {

constexpr int COLOR_TOLERANCE = 2;

// With no plug-in window in front, only the title `none` passes. If there is one, even `none` is
// compared with its title.
void expectWindow(const std::string& title)
{
    const std::optional<PlugInWindow> window = PlugInWindow::findFront();
    require(window ? Label(title).matches(window->title()) : title == "none",
            "the window in front is " + (window ? inQuotes(window->title()) : "none"));
}

void expectValue(Words& words)
{
    const Label label = words.take();
    const std::string expected = words.takeText();
    const PlugInWindow window = PlugInWindow::front();
    // The words `on` and `off` ask for a control's state, and anything else for its value. The
    // result may equal the expected text as written or its translation, so one script can serve
    // several interface languages.
    const std::string value = expected == "on" || expected == "off" ? window.stateOf(label) : window.valueOf(label);
    require(value == expected || value == translated(expected), "the value is " + inQuotes(value));
}

void expectEntries(const std::vector<std::string>& entries, Words& words)
{
    // Order counts here, and so does the number of entries.
    require(entries == words.takeAll(), "the entries are: " + listed(entries));
}

void expectNumber(long actual, Words& words)
{
    require(actual == words.takeInteger(), "it is " + std::to_string(actual));
}

// Both limits are allowed: `3 5` accepts 3, 4 and 5.
void expectBetween(int actual, Words& words)
{
    const int least = words.takeInteger();
    const int most = words.takeInteger();
    require(actual >= least && actual <= most, "it is " + std::to_string(actual));
}

} // namespace

Interpreter::Handlers Interpreter::hostExpectations()
{
    const auto marks = [this](Words& words) {
        const std::string tag = words.take();
        expectTagged(tag, words.takeInteger());
    };
    const auto color = [this](Words& words) {
        // The braces matter: they guarantee that x is taken before y, which the arguments of an
        // ordinary call would not. One word is then taken for each channel, in the order red,
        // green, blue, and an expected 128 accepts 126 to 130.
        for (const int channel : m_host.colorAt({words.takeNumber(), words.takeNumber()}))
            require(std::abs(channel - words.takeInteger()) <= COLOR_TOLERANCE,
                    "a component is " + std::to_string(channel));
    };
    // Makes a handler that counts the tagged paths whose paint operator passes the given test. The
    // test is a plain function pointer, so the lambdas passed to it must not capture anything.
    const auto paths = [this](bool (*accepts)(PaintOp)) {
        return [this, accepts](Words& words) {
            const std::string tag = words.take();
            expectNumber(countTaggedPaths(m_host.document(), tag, accepts), words);
        };
    };
    const auto silence = [this](Words&) {
        const std::vector<std::string> unread = m_messages.takeUnread();
        require(unread.empty(), "there were messages: " + listed(unread));
    };
    // `painted` and `filled` differ in paths that are only stroked: these count as painted but not
    // as filled. Page numbers are converted to count from 1, and the zoom is rounded to a whole
    // percentage before it is compared.
    return {
        {"objects", [this](Words& words) { expectTagged(OBJECT_TAG, words.takeInteger()); }},
        {"marks", marks},
        {"color", color},
        {"artwork", [this](Words& words) { expectNumber(countArtwork(m_host.document()), words); }},
        {"anchors", [this](Words& words) { expectBetween(countAnchors(m_host.document()), words); }},
        {"painted", paths([](PaintOp paint) { return paint != PaintOp::None; })},
        {"filled", paths([](PaintOp paint) { return paint != PaintOp::None && paint != PaintOp::Stroke; })},
        {"message", [this](Words& words) { expectMessage(words.takeText()); }},
        {"silence", silence},
        {"tool", [this](Words& words) { require(m_host.isToolPressed(words.takeText()), "another tool is active"); }},
        {"page", [this](Words& words) { expectNumber(m_host.document().view.pageNumber() + 1, words); }},
        {"zoom", [this](Words& words) { expectNumber(std::lround(m_host.document().view.zoom() * PERCENT), words); }},
        {"refused", [this](Words& words) { expectRefused(words); }},
        {"released", [this](Words&) { expectReleased(); }},
    };
}

Interpreter::Handlers Interpreter::windowExpectations()
{
    return {
        {"window", [](Words& words) { expectWindow(words.takeText()); }},
        {"enabled", [this](Words& words) { expectEnabled(words, true); }},
        {"disabled", [this](Words& words) { expectEnabled(words, false); }},
        {"value", expectValue},
        {"legible", [](Words&) { PlugInWindow::front().requireLegible(); }},
        {"rows", [](Words& words) { expectEntries(PlugInWindow::front().rows(), words); }},
        {"choices", [](Words& words) { expectEntries(PlugInWindow::front().choicesOf(words.take()), words); }},
    };
}

Interpreter::Handlers Interpreter::fileExpectations()
{
    // The inspection is looked up when the expectation runs, not when the table is built. At that
    // earlier time there is none yet, and each save or `inspect` puts a new one in its place.
    const auto onSavedFile = [this](void (Inspection::*expect)(Words&)) {
        return [this, expect](Words& words) { (inspection().*expect)(words); };
    };
    return {
        {"ink", onSavedFile(&Inspection::expectInk)},         {"inks", onSavedFile(&Inspection::expectInks)},
        {"overlap", onSavedFile(&Inspection::expectOverlap)}, {"process", onSavedFile(&Inspection::expectProcess)},
        {"drawing", onSavedFile(&Inspection::expectDrawing)}, {"content", onSavedFile(&Inspection::expectContent)},
        {"streams", onSavedFile(&Inspection::expectStreams)}, {"sound", onSavedFile(&Inspection::expectSound)},
    };
}

Inspection& Interpreter::inspection()
{
    if (!m_inspection)
        throw ScriptError("no file has been saved");
    return *m_inspection;
}

void Interpreter::expectTagged(std::string_view tag, int count)
{
    const int actual = countTagged(m_host.document(), tag);
    require(actual == count, "the document holds " + std::to_string(actual));
}

void Interpreter::expectMessage(const std::string& text)
{
    // Called for its effect: messages up to now no longer count as unread, so a later `silence` is
    // about newer ones. The comparison itself looks at the last message alone.
    m_messages.takeUnread();
    require(!m_messages.texts().empty(), "there was no message");
    const std::string& last = m_messages.texts().back();
    const auto contains = [&](const std::string& part) { return last.find(part) != last.npos; };
    require(contains(text) || contains(translated(text)), "the last message was " + inQuotes(last));
}

void Interpreter::expectEnabled(Words& words, bool enabled)
{
    // A leading `tool` or `menu` is consumed and sends the question to the host's window;
    // otherwise the label belongs to the plug-in's front window. A label that is not found in the
    // host raises instead of counting as disabled.
    const bool actual = words.takeIf("tool")   ? m_host.isToolEnabled(words.takeText())
                        : words.takeIf("menu") ? m_host.isMenuItemEnabled(words.takeText())
                                               : PlugInWindow::front().isEnabled(words.takeText());
    require(actual == enabled, actual ? "it is enabled" : "it is disabled");
}

void Interpreter::expectRefused(Words& words)
{
    try {
        dispatch(m_commands, words);
    } catch (const ScriptError&) {
        // A mistake in the script, such as an unknown command name, is passed on, so it cannot
        // pass for a refusal.
        throw;
    } catch (const std::runtime_error&) {
        // The refused command may have stopped before taking all its words. They are dropped here,
        // because execute would otherwise complain about the rest of the line.
        words.takeAll();
        return;
    }
    // Thrown outside the try block, where the handlers above cannot catch it.
    throw Failure("the command went through");
}

// Shared by `expect released` and the end of a script. It asks about the whole application, not
// just the active document, and the finding becomes the reason of the failure.
void Interpreter::expectReleased()
{
    if (const std::optional<std::string> unfinished = test::findUnfinished(m_host.application()))
        throw Failure(*unfinished);
}

} // namespace scenario
