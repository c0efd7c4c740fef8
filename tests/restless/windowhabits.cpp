/*
 * Maps the title of a plug-in window to a weighted list of things to do in it, and draws one of
 * them as a short run of commands. The whole list is made up anew for each draw, with labels,
 * values and choices already rolled, so the dice also advance for options that are not taken.
 * Controls are mostly named without checking that they are there. The check comes later, when
 * isPossibleInFrontWindow is asked about each command just before it is given.
 */
#include "windowhabits.h"

#include "script.h"

#include <map>

namespace restless {
namespace {

using scenario::inQuotes;
using scenario::PlugInWindow;
using Commands = std::vector<std::string>;
using Habits = std::vector<test::Weighted<Commands>>;

/// Makes up a window's likely commands.
class HabitMaker
{
public:
    // Keeps references only, so the window and the dice have to outlive it. The lists it returns
    // own their strings.
    HabitMaker(const PlugInWindow& window, test::Dice& dice) : m_window(window), m_dice(dice) {}

    // The five options from withColor add 6 to the 38 listed here, so the tool buttons with weight
    // 12 come up in 12 of 44 draws.
    Habits spot()
    {
        return withColor({
            {6, {press({"Create Object"})}},
            {2, {press({"Create Object"}), press({"Adjust Number of Anchor Points"})}},
            {4, {press({"Undo"})}},
            {1, confirming("Undo All")},
            {12, {press({"Dot", "Line Segment", "Specify Inside", "Specify Outside", "Delete Dot/Line Segment"})}},
            {8, {check({"Show Contour", "Preview", "Focal Correction", "Keep Dot/Line Segment"})}},
            {2, {pick("Objects to Generate:")}},
            {1, {press({"Adjust Number of Anchor Points", "Guidance"})}},
            {2, {"menu " + inQuotes(m_dice.oneOf({"Preferences...", "Contour Decision of Object..."}))}},
        });
    }

    Habits freeShape() { return withColor({{2, {pick("Line Color:")}}}); }
    Habits changeColor() { return withColor({}); }
    Habits reshape() { return {{1, {press({"Move", "Add/Delete", "Reshape"})}}}; }
    Habits deleteAll() { return {{1, {press({"OK", "Cancel"})}}}; }

    Habits pageRange()
    {
        // Besides plain ranges there are a repeated page, a descending range, a trailing comma, a
        // letter and an empty field, to bring on the range errors that the user expects.
        const std::string range = m_dice.oneOf({"1", "2", "1-2", "2,1,1", "3-1", "9", "1,", "x", ""});
        return withColor({
            {3, {press({"Manual"})}},
            {3, {press({"Automatic"}), check({"Text", "Graphic", "Image"}), press({"Execute"})}},
            {3, {press({"Automatic"}), press({"All Pages", "Odd Pages Only", "Even Pages Only"})}},
            {2, {press({"Pages:"}), enter("Pages:", range), press({"Execute"})}},
            {2, {check({"Text", "Graphic", "Image"})}},
        });
    }

    Habits anchorCount()
    {
        return withEnding({{6, {"set slider " + number(0, 10)}}, {4, {check({"Preview", "View Whole"})}}});
    }

    Habits resolution()
    {
        return withEnding({{2, {enter("text", number(0, 400))}}, {2, {"set slider " + number(100, 300)}}});
    }

    Habits preferences()
    {
        return withEnding(
            {{6,
              {pick(m_dice.oneOf({"Color of Surrounding Line", "Color to Specify Inside", "Color to Specify Outside",
                                  "Contour Line Color", "Dot Size", "Line Segment Weight", "Contour Line Weight"}))}}});
    }

    Habits colorList()
    {
        // The two rows are drawn independently and may be the same one.
        const std::string row = inQuotes(m_dice.oneOf(m_window.rows()));
        const std::string otherRow = inQuotes(m_dice.oneOf(m_window.rows()));
        return {{2, {press({"Add"})}},     {2, {"activate " + row}}, {3, {"select " + row + " " + otherRow}},
                {4, confirming("Delete")}, {2, {"closebox"}},        {1, {"key escape"}}};
    }

    Habits colorEditor()
    {
        // Drawn without asking which components the window shows. A command for one that is not on
        // offer is dropped before it is played.
        const std::string component = m_dice.oneOf({"R", "G", "B", "C", "M", "Y", "K", "L", "a", "b"});
        return withEnding({
            {2, {enter("Name:", m_dice.oneOf({"Gold", "Foil (2/3)", "50% #1", "<&>", "White", "black", ""}))}},
            {2, {pick("Color Mode:")}},
            {8, {enter(component, m_dice.oneOf({number(-130, 260), number(0, 99) + ".5", "-", ".", ""}))}},
            {4, {"slide " + component + " " + number(-128, 255)}},
        });
    }

    Habits notice() { return {{1, {press({"OK", "Close"})}}, {1, {"closebox"}}, {1, {"key escape"}}}; }

private:
    std::string number(int low, int high) { return std::to_string(m_dice.between(low, high)); }
    std::string press(const Commands& labels) { return "press " + inQuotes(m_dice.oneOf(labels)); }

    // Two of the three endings switch the box on, so boxes tend to be on rather than off.
    std::string check(const Commands& labels)
    {
        const std::string label = m_dice.oneOf(labels);
        return "check " + inQuotes(label) + m_dice.oneOf({" on", " on", " off"});
    }

    std::string enter(const std::string& label, const std::string& value)
    {
        // Quoting the value keeps an empty one as a word of its own in the command.
        return m_dice.oneOf({"set ", "type "}) + inQuotes(label) + " " + inQuotes(value);
    }

    // Asks the window for its present choices, and does so while the list is being made, even if
    // this option is not drawn.
    std::string pick(const std::string& label)
    {
        return "set " + inQuotes(label) + " " + inQuotes(m_dice.oneOf(m_window.choicesOf(label)));
    }

    // The answer goes ahead of the press, so that it is waiting when the question comes up. The
    // test is made here because isPossibleInFrontWindow lets every answer through. An empty list
    // makes the user plan again.
    Commands confirming(const std::string& label)
    {
        // An answer that no question takes would be left for the next message.
        if (!m_window.offers(label))
            return {};
        return {m_dice.oneOf({"answer OK", "answer Cancel"}), press({label})};
    }

    // Adds the options for the color controls to a window's own. The list is taken by value, so
    // the caller's is left as it was.
    Habits withColor(Habits habits)
    {
        habits.insert(habits.end(), {{2, {pick("Spot Color Name:")}},
                                     {1, {enter("Tint:", m_dice.oneOf({number(0, 120), ""}))}},
                                     {1, {"slide Tint: " + number(0, 100)}},
                                     {1, {check({"Overprint"})}},
                                     {1, {m_dice.oneOf({press({"Manage Spot Color"}), "key tab", "closebox"})}}});
        return habits;
    }

    // Adds the ways out of a dialog, with OK three times as likely as the rest together. For
    // anchorCount that makes 3 of 14 draws press OK and 1 of 14 leave by another way.
    Habits withEnding(Habits habits)
    {
        habits.insert(habits.end(),
                      {{3, {press({"OK"})}}, {1, {m_dice.oneOf({press({"Cancel"}), "closebox", "key escape"})}}});
        return habits;
    }

    const PlugInWindow& m_window;
    test::Dice& m_dice;
};

} // namespace

std::vector<std::string> fiddleWith(const PlugInWindow& window, test::Dice& dice)
{
    // Holds pointers to methods rather than finished lists, because the lists depend on the window
    // and the dice of each call. Windows with the same controls can share a method.
    static const std::map<std::string, Habits (HabitMaker::*)()> habitsByTitle{
        {"Specify Spot", &HabitMaker::spot},
        {"Specify Free Shape", &HabitMaker::freeShape},
        {"Specify Object", &HabitMaker::pageRange},
        {"Whole Page", &HabitMaker::pageRange},
        {"Reshape Object", &HabitMaker::reshape},
        {"Change Object Color", &HabitMaker::changeColor},
        {"Delete All Added Objects", &HabitMaker::deleteAll},
        {"Adjust Number of Anchor Points", &HabitMaker::anchorCount},
        {"Contour Decision of Object", &HabitMaker::resolution},
        {"Quorvane Preferences", &HabitMaker::preferences},
        {"Manage Spot Color", &HabitMaker::colorList},
        {"Add New Spot Color", &HabitMaker::colorEditor},
        {"Change Spot Color", &HabitMaker::colorEditor},
        {"Guidance", &HabitMaker::notice},
        {"About", &HabitMaker::notice},
    };
    const auto habits = habitsByTitle.find(window.title());
    // A window without an entry raises here, so a new window needs a line in the map before the
    // user can meet it.
    scenario::require(habits != habitsByTitle.end(), "an unknown window is up: " + inQuotes(window.title()));
    return dice.weighted(std::invoke(habits->second, HabitMaker(window, dice)));
}

// Reads the command's first word to learn what kind of control it needs, and the next word as its
// label. A press or check needs a window that offers the label, and the input commands one that
// offers such an input. Everything else passes, even with no window up.
bool isPossibleInFrontWindow(const std::string& command)
{
    const std::optional<PlugInWindow> window = PlugInWindow::findFront();
    scenario::Words words(command);
    if (words.takeIf("press") || words.takeIf("check"))
        return window && window->offers(words.take());
    if (words.takeIf("set") || words.takeIf("type") || words.takeIf("slide"))
        return window && window->offersInput(words.take());
    return true;
}

} // namespace restless
