/*
 * Feeds a player one command at a time from a queue of steps, and refills the queue with a random
 * choice whenever it runs dry. Before each command it checks the messages that the last one caused
 * and records documents that have newly appeared. Steps are tested against the front window when
 * their turn comes, not when they are planned, so a plan may hold commands that are dropped. Once
 * enough actions are done, each remaining document is audited and closed, and the run ends when
 * none is active.
 */
#include "restlessuser.h"

#include "gestures.h"
#include "taggedcontent.h"
#include "windowhabits.h"

namespace restless {
namespace {

using scenario::inQuotes;
using scenario::PlugInWindow;

constexpr int MAX_OPEN_DOCUMENTS = 3;

// Raw strings without a comma between them join into one command, so a space at the break is part
// of it. The file names are those that planOpening draws from, and the constructor queues these
// commands ahead of everything else.
const std::vector<std::string> FIXTURES{
    R"(fixture label.pdf "1 0 0 rg 60 60 16 circle f 0 0 1 rg 10 10 25 20 re f BT /F1 14 Tf 10 100 Td (Label) Tj ET )"
    R"(q 25 0 0 25 85 85 cm /Im1 Do Q" media "0 0 120 120")",
    R"(fixture label.pdf "/Art BMC 0 .6 0 rg 45 60 10 circle f /Inner BMC q 60 40 30 40 re W n 1 .5 0 rg 78 60 14 circle )"
    R"(f Q EMC 2 w 10 10 m 110 30 l S EMC BT /F1 12 Tf 20 100 Td /Span BMC (Two) Tj EMC ET" media "0 0 120 120")",
    R"(fixture turned.pdf "q 2 0 0 2 100 -50 cm 0 1 1 0 k 35 30 8 circle f 0 g 8 8 10 10 re B Q" )"
    R"(media "100 -50 240 70" crop "105 -45 235 65" rotate 90)",
    R"(fixture mixed.pdf "q 40 0 0 40 40 40 cm /Im1 Do Q" media "0 0 120 120" rotate 180 )"
    R"(entries "/Annots [<< /Subtype /Link /Rect [0 0 25 25] >>]")",
    R"(fixture mixed.pdf "" media "0 0 90 140")",
    R"(fixture mixed.pdf "q .5 g 35 35 50 50 re 50 50 20 20 re f* 1 0 0 1 5 5 cm" media "0 0 120 120" rotate 270)",
    R"(fixture mixed.pdf "/Half gs 0 0 1 rg 20 20 60 50 re f BT /F1 16 Tf 15 90 Td (See) Tj ET" media "0 0 120 120" )"
    R"(resources "/ExtGState << /Half << /ca .5 >> >>" entries "/Group << /S /Transparency /CS /DeviceRGB >>")",
};

/// How the messages begin that a careless user brings on.
constexpr std::string_view EXPECTED_MESSAGES[] = {
    "The process was completed.",
    "The target object does not exist.",
    "The object to delete does not exist.",
    "Please select a target object",
    "Please enter",
    "There is an error in the page range",
    "There is a page number that does not exist",
    "There is a spot color with the same name",
    "A spot color cannot be named",
    "Cannot extract a spot",
    "This operation cannot be undone.",
    "Is it OK to delete the selected spot color?",
    "The maximum number of",
};

} // namespace

RestlessUser::RestlessUser(scenario::Player& player, unsigned seed, int actionCount)
    : m_player(player), m_dice(seed), m_actionCount(actionCount)
{
    plan(FIXTURES);
}

std::optional<std::string> RestlessUser::nextCommand()
{
    checkMessages();
    noteOrigins();
    // A step can yield nothing, because it was impossible or its repetition is over, so this goes
    // on until a command turns up or planMore gives up.
    while (!m_plan.empty() || planMore()) {
        if (const std::optional<std::string> command = takeStep()) {
            // The bool adds 1 or 0. The undo, redo and save commands of an audit count as actions
            // too.
            m_actionsDone += !command->starts_with("expect") && !command->starts_with("fixture");
            return command;
        }
    }
    return std::nullopt;
}

void RestlessUser::checkMessages()
{
    for (const std::string& text : m_player.messages().takeUnread()) {
        const bool isExpected =
            std::ranges::any_of(EXPECTED_MESSAGES, [&](std::string_view start) { return text.starts_with(start); });
        // A message passes if it begins with one of the listed texts; any other raises and so ends
        // the planning.
        scenario::require(isExpected, "unexpected message " + inQuotes(text));
    }
}

void RestlessUser::noteOrigins()
{
    // Builds a new map from the open documents, which drops the closed ones. Keys are addresses,
    // and a later document could be given the address of a closed one and inherit its origin.
    // Known documents keep their first entry, so the artwork count stays the one from before any
    // work on them.
    std::map<const host::Document*, Origin> origins;
    for (const auto& open : application().documents()) {
        const auto known = m_origins.find(open.get());
        origins[open.get()] =
            known != m_origins.end() ? known->second : Origin{open->file.filename(), scenario::countArtwork(*open)};
    }
    m_origins = std::move(origins);
}

// Needs a plan that is not empty. A repeating step stays at the front while its condition holds,
// and is removed without a command when it fails. A single step is removed first and given only if
// the front window allows it. The step is copied because pop_front destroys the original.
std::optional<std::string> RestlessUser::takeStep()
{
    const Step step = m_plan.front();
    if (step.repeatWhile && step.repeatWhile())
        return step.command;
    m_plan.pop_front();
    return !step.repeatWhile && isPossibleInFrontWindow(step.command) ? std::optional(step.command) : std::nullopt;
}

void RestlessUser::plan(const std::vector<std::string>& commands)
{
    for (const std::string& command : commands)
        m_plan.push_back({command});
}

bool RestlessUser::planMore()
{
    const bool isTired = m_actionsDone >= m_actionCount;
    if (isTired && !application().activeDocument())
        return false;

    // Loops because a planner may add nothing, as fiddleWith can return an empty list. A modal
    // dialog comes before all else, even when the user is tired, since it has to be dealt with
    // before a document can be opened or audited.
    while (m_plan.empty()) {
        if (scenario::frontModalDialog())
            plan(fiddleWith(PlugInWindow::front(), m_dice));
        else if (!application().activeDocument())
            planOpening();
        else if (isTired)
            planAudit();
        else
            planAnything();
    }
    return true;
}

void RestlessUser::planAnything()
{
    const std::optional<PlugInWindow> window = PlugInWindow::findFront();
    // The draw picks a function and the trailing parentheses call it, so only the chosen planner
    // runs. The weight 0 keeps out the choices that dereference a missing window. With a window
    // the weights add up to 100.
    m_dice.weighted({
        {window ? 5 : 100, [&] { planToolChange(); }},
        {window ? 42 : 0, [&] { plan(gestureFor(*window)); }},
        {window ? 5 : 0, [&] { planInterruptedGesture(*window); }},
        {window ? 25 : 0, [&] { plan(fiddleWith(*window, m_dice)); }},
        {7, [&] { plan(Gestures(m_dice, document()).aimless()); }},
        {8, [&] { planUndoOrRedo(); }},
        {5, [&] { planViewChange(); }},
        {3, [&] { planDocumentChange(); }},
    })();
}

void RestlessUser::planToolChange()
{
    const std::string tool = m_dice.weighted<std::string>({{14, "Spot"},
                                                           {7, "Free Shape"},
                                                           {3, "Object"},
                                                           {1, "Whole Page"},
                                                           {8, "Reshape Object"},
                                                           {2, "Change Object Color"},
                                                           {2, "Delete All Added Objects"},
                                                           {1, "Hand"}});
    plan({"tool " + inQuotes(tool)});
    if (tool == "Hand")
        plan({"expect released"});
    // In the other half of the cases the window stays open for whatever is planned next.
    if (tool == "Delete All Added Objects" && m_dice.chance(50))
        plan({"press OK"});
}

std::vector<std::string> RestlessUser::gestureFor(const PlugInWindow& window)
{
    Gestures gestures(m_dice, document());
    // Whether "Create Object" can be pressed tells the two stages of this window apart.
    if (window.title() == "Specify Spot")
        return window.offers({"Create Object"}) ? gestures.forSpotCorrection() : gestures.forSpotArea();
    if (window.title() == "Specify Free Shape")
        return gestures.forFreeShape();
    return window.title() == "Reshape Object" ? gestures.forReshape() : gestures.forPicking();
}

/// The first step of a gesture, and then something else.
void RestlessUser::planInterruptedGesture(const PlugInWindow& window)
{
    // Taking the front relies on every gesture having at least one command.
    plan({gestureFor(window).front()});
    m_dice.weighted({
        {2, [&] { planToolChange(); }},
        {2, [&] { planDocumentChange(); }},
        {1, [&] { planViewChange(); }},
        {1, [&] { planUndoOrRedo(); }},
    })();
}

void RestlessUser::planUndoOrRedo()
{
    const bool undoes = m_dice.chance(60);
    // The counter is shared because takeStep copies the step, and with it this function, on every
    // call; a counter held by value would never run down. A roll of 3 gives three commands, and
    // the fourth call finds 0 and ends the step. It ends sooner when the history has nothing more
    // to offer.
    m_plan.push_back({undoes ? "undo" : "redo", [this, undoes, times = std::make_shared<int>(m_dice.between(1, 3))] {
                          return (*times)-- > 0 && (undoes ? application().canUndo() : application().canRedo());
                      }});
}

void RestlessUser::planViewChange()
{
    const std::string zoom = "zoom " + m_dice.oneOf({"30", "75", "100", "100", "100", "150", "200", "400"});
    plan(m_dice.weighted<std::vector<std::string>>({
        {20, {"page " + std::to_string(m_dice.between(1, document().pdf.pageCount()))}},
        {18, {zoom}},
        {1, {zoom, "wait 520"}}, // until the Reshape tool has resized its marks
        {1, {"menu About"}},
    }));
}

void RestlessUser::planDocumentChange()
{
    const int openCount = static_cast<int>(application().documents().size());
    // The document numbers start at 1, so at least one has to be open. The planners reach this
    // only with an active document.
    m_dice.weighted({
        {8, [&] { planSave(); }},
        {openCount < MAX_OPEN_DOCUMENTS ? 3 : 0, [&] { planOpening(); }},
        {6, [&] { plan({"document " + std::to_string(m_dice.between(1, openCount))}); }},
        {1, [&] { plan({"close"}); }},
        {1, [&] { planAudit(); }},
    })();
}

void RestlessUser::planOpening()
{
    const bool reopens = !m_savedFiles.empty() && m_dice.chance(40);
    plan({"open " +
          m_dice.oneOf(reopens ? m_savedFiles : std::vector<std::string>{"label.pdf", "turned.pdf", "mixed.pdf"})});
}

// The runner looks for work marks. An unfinished shape has no tag, and shows as artwork that has grown.
std::string RestlessUser::planSave()
{
    const std::string file = "saved-" + std::to_string(m_savedFiles.size() + 1) + ".pdf";
    // The name is listed when the save is planned. The queue is empty before the next round of
    // planning, so the save has been given by the time planOpening can draw the name. The list
    // never shrinks, so each name is used for one save only.
    m_savedFiles.push_back(file);
    plan({"save " + file, "expect artwork " + std::to_string(m_origins.at(&document()).artworkCount)});
    return file;
}

/// Walks through the document's whole history, both ways, and closes it.
void RestlessUser::planAudit()
{
    // The conditions are asked as the steps are played, so each step runs to the end of the
    // history as it stands then.
    const Step undoAll{"undo", [this] { return application().canUndo(); }};
    const Step redoAll{"redo", [this] { return application().canRedo(); }};
    const std::string origin = m_origins.at(&document()).file;

    plan({"tool Hand", "expect released"});
    // Redoing comes first so that the file saved here holds all the work, even if the user stopped
    // after some undoing.
    m_plan.push_back(redoAll);
    const std::string finished = planSave();
    plan({"expect sound"});

    // With everything undone, the saved file has to match the one that was opened, in its drawing
    // and in its streams.
    m_plan.push_back(undoAll);
    planSave();
    plan({"expect drawing " + origin, "expect streams " + origin});

    // With everything redone, the drawing has to match the first save of this audit.
    m_plan.push_back(redoAll);
    planSave();
    plan({"expect drawing " + finished, "expect released", "close"});
}

} // namespace restless
