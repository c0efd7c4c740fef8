// The commands that act.

#include "interpreter.h"

#include "pluginwindow.h"
#include "taggedcontent.h"
#include "widgets.h"

namespace scenario {
namespace {

using host::pdf::Point;

/// Long enough for GTK to have drawn every window that has changed.
constexpr int REPAINT_MILLISECONDS = 200;

// Modifiers end a command. Any other word makes requireEnd raise, which also gets the loop out of
// a word that it cannot consume.
std::uint32_t takeModifiers(Words& words)
{
    std::uint32_t modifiers = 0;
    while (!words.empty()) {
        if (words.takeIf("shift"))
            modifiers |= MODIFIER_SHIFT;
        else if (words.takeIf("ctrl"))
            modifiers |= MODIFIER_CONTROL;
        else
            words.requireEnd();
    }
    return modifiers;
}

void enterValue(Words& words)
{
    const Label label = words.take();
    PlugInWindow::front().enter(label, words.takeText());
}

} // namespace

void Interpreter::execute(Words words)
{
    // Handlers take just the words they know, and what they leave over is an error: `undo twice`
    // performs the undo and then fails.
    dispatch(m_commands, words);
    words.requireEnd();
}

// Serves both tables. For `expect page 2` the first call takes `expect` from the commands, and its
// handler calls again with the expectations, where `page` has another meaning.
void Interpreter::dispatch(const Handlers& handlers, Words& words)
{
    const std::string name = words.take();
    const auto handler = handlers.find(name);
    if (handler == handlers.end())
        throw ScriptError(inQuotes(name) + " is not a command");
    handler->second(words);
}

Interpreter::Handlers Interpreter::merged(std::initializer_list<Handlers> groups)
{
    Handlers all;
    // insert keeps an entry that is already there, so a name used in two groups would keep the
    // meaning from the earlier one.
    for (const Handlers& group : groups)
        all.insert(group.begin(), group.end());
    return all;
}

// The handlers capture `this`, so the interpreter has to stay where it was constructed for as long
// as its tables are used.
Interpreter::Handlers Interpreter::documentCommands()
{
    // Scripts count pages from 1 and the host from 0, so `page 3` goes to index 2.
    return {
        {"open", [this](Words& words) { m_host.open(words.take()); }},
        {"save", [this](Words& words) { save(words.take()); }},
        {"close", [this](Words&) { m_host.application().close(); }},
        {"document", [this](Words& words) { activateDocument(words.takeInteger()); }},
        {"page", [this](Words& words) { m_host.application().goToPage(words.takeInteger() - 1); }},
        {"zoom", [this](Words& words) { m_host.application().zoomTo(words.takeNumber() / PERCENT); }},
        {"tool", [this](Words& words) { m_host.pressTool(words.takeText()); }},
        {"menu", [this](Words& words) { chooseMenuItem(words.takeText()); }},
        {"undo", [this](Words&) { m_host.chooseMenuItem({"Undo"}); }},
        {"redo", [this](Words&) { m_host.chooseMenuItem({"Redo"}); }},
    };
}

Interpreter::Handlers Interpreter::pageViewCommands()
{
    const auto move = [this](Words& words) {
        const Point point = words.takePoint<Point>();
        m_host.movePointer(point, takeModifiers(words));
    };
    const auto click = [this](Words& words) {
        const Point point = words.takePoint<Point>();
        m_host.drag({point}, takeModifiers(words));
    };
    const auto drag = [this](Words& words) {
        std::vector points{words.takePoint<Point>()};
        // Corners go on as long as numbers follow; the first other word starts the modifiers.
        while (words.startsWithNumber())
            points.push_back(words.takePoint<Point>());
        m_host.drag(points, takeModifiers(words));
    };
    return {
        {"move", move}, {"click", click}, {"drag", drag}, {"key", [this](Words& words) { pressKey(words.take()); }}};
}

Interpreter::Handlers Interpreter::windowCommands()
{
    const auto check = [](Words& words) {
        const Label label = words.take();
        PlugInWindow::front().check(label, words.takeSwitch());
    };
    // Unlike `type`, `set` also leaves the control, so a script can choose whether the entry is
    // still in progress at its next command.
    const auto set = [](Words& words) {
        enterValue(words);
        PlugInWindow::front().leaveControl();
    };
    const auto slide = [](Words& words) {
        const Label label = words.take();
        PlugInWindow::front().slide(label, words.takeInteger());
    };
    return {
        {"press", [](Words& words) { PlugInWindow::front().press(words.takeText()); }},
        {"check", check},
        {"set", set},
        {"type", enterValue},
        {"slide", slide},
        {"select", [](Words& words) { PlugInWindow::front().selectRows(words.takeAll()); }},
        {"activate", [](Words& words) { PlugInWindow::front().activateRow(words.take()); }},
        {"closebox", [](Words&) { PlugInWindow::front().clickCloseBox(); }},
        {"answer", [this](Words& words) { m_messages.queueAnswer(words.takeText()); }},
    };
}

Interpreter::Handlers Interpreter::scriptCommands()
{
    const auto screenshot = [this](Words& words) {
        const std::string file = words.take();
        // This form hands the file name to the message boxes and returns at once, without the wait
        // and the picture below.
        if (words.takeIf("message"))
            return m_messages.photographNext(file);
        wait(REPAINT_MILLISECONDS);
        saveScreenshot(file);
    };
    const auto sample = [](Words& words) {
        // The module lies one folder below the program's own, so two steps up from its path lead
        // to the folder with the sample.
        const std::filesystem::path programFolder = host::PlugIn::bundledModule().parent_path().parent_path();
        test::writeFile(words.take(), test::readFile(programFolder / "sample.pdf"));
    };
    const auto inspect = [this](Words& words) {
        const std::string file = words.take();
        m_inspection.emplace(file, words.empty() ? 1 : words.takeInteger());
    };
    return {
        {"screenshot", screenshot},
        {"wait", [this](Words& words) { wait(words.takeInteger()); }},
        {"fixture", [this](Words& words) { m_fixtures.addPage(words); }},
        {"sample", sample},
        {"intrude", [this](Words&) { appendForeignElement(m_host.document()); }},
        {"inspect", inspect},
        {"expect", [this](Words& words) { dispatch(m_expectations, words); }},
    };
}

void Interpreter::save(const std::string& file)
{
    // The source is opened before the save, which may replace that very file. It is stored only
    // after the save has succeeded, so a refused save leaves neither a check to be done nor a
    // changed inspection.
    std::ifstream source(m_host.document().file, std::ios::binary);
    m_host.save(file);
    m_savedFrom = std::move(source);
    m_inspection.emplace(file, 1);
}

void Interpreter::checkOutcome()
{
    // Emptying the member makes the check run once for each save; after other commands there is no
    // source and the set of marks stays empty.
    std::optional<std::ifstream> source = std::exchange(m_savedFrom, std::nullopt);
    const std::set<std::string> marks = source ? workMarksIn(inspection().file()) : std::set<std::string>();
    if (marks.empty())
        return;

    // Marks that a file came with are its own content.
    const test::Path copy = test::scratchFile("source.pdf");
    // The temporary stream is closed at the end of this statement, so the copy is complete before
    // it is searched.
    std::ofstream(copy, std::ios::binary) << source->rdbuf();
    const std::set<std::string> inherited = workMarksIn(copy);
    for (const std::string& tag : marks)
        require(inherited.contains(tag), "the saved file holds the work mark " + tag);
}

void Interpreter::activateDocument(int number)
{
    const auto& documents = m_host.application().documents();
    require(number >= 1 && number <= std::ssize(documents), "there is no such document");
    m_host.application().activate(*documents[number - 1]);
}

void Interpreter::chooseMenuItem(const Label& label)
{
    // The host's menus come first. A label that they lack is looked for in a popup menu of the
    // plug-in's front window, and without such a window the command fails.
    if (m_host.hasMenuItem(label))
        return m_host.chooseMenuItem(label);
    require(PlugInWindow::findFront().has_value(), "there is no menu item " + label.quoted());
    PlugInWindow::front().chooseInPopupMenu(label);
}

void Interpreter::pressKey(const std::string& name)
{
    // These keys go to the plug-in's front window, whereas `delete` goes to the host's canvas.
    static const std::map<std::string, unsigned> windowKeys{
        {"escape", GDK_KEY_Escape}, {"enter", GDK_KEY_Return}, {"tab", GDK_KEY_Tab}};
    if (name == "delete")
        m_host.pressKey(GDK_KEY_Delete);
    else if (windowKeys.contains(name))
        PlugInWindow::front().pressKey(windowKeys.at(name));
    else
        throw ScriptError("there is no key " + inQuotes(name));
}

void Interpreter::wait(int milliseconds)
{
    bool isOver = false;
    // Events are handled while waiting. Each iteration blocks until there is something to do, and
    // the timeout makes sure that the last one wakes up. The loop ends only after the callback has
    // run, so its reference to the local flag stays valid. A negative time counts as 0.
    Glib::signal_timeout().connect_once([&] { isOver = true; }, std::max(milliseconds, 0));
    while (!isOver)
        Glib::MainContext::get_default()->iteration(true);
}

void Interpreter::finish()
{
    // The tool is left before the check, so that what it holds during its work is not reported as
    // unfinished. Without a document there is no need to change it.
    if (m_host.application().activeDocument())
        m_host.pressTool({"Hand"});
    m_host.waitUntilDrawn();
    expectReleased();
}

} // namespace scenario
