#pragma once

#include "dice.h"
#include "player.h"
#include "pluginwindow.h"

namespace restless {

/// Makes up a scenario while it is being played: anything that the program offers, in any order and in mid-work,
/// with expectations on each file that is saved and on each document's whole history.
class RestlessUser
{
public:
    RestlessUser(scenario::Player& player, unsigned seed, int actionCount);

    /// Nothing at the end. Raises when the last command brought up a message that it should not have.
    std::optional<std::string> nextCommand();

    /// Fixtures and expectations aside.
    int actionsDone() const { return m_actionsDone; }

private:
    struct Step
    {
        std::string command;
        std::function<bool()> repeatWhile = {}; ///< without it the command is given once
    };

    /// What a document was when it was opened.
    struct Origin
    {
        std::string file;
        int artworkCount;
    };

    host::Application& application() { return m_player.host().application(); }
    host::Document& document() { return m_player.host().document(); }

    void checkMessages();
    void noteOrigins();
    std::optional<std::string> takeStep();

    void plan(const std::vector<std::string>& commands);
    /// False when there is nothing left to do.
    bool planMore();
    void planAnything();
    void planToolChange();
    std::vector<std::string> gestureFor(const scenario::PlugInWindow& window);
    void planInterruptedGesture(const scenario::PlugInWindow& window);
    void planUndoOrRedo();
    void planViewChange();
    void planDocumentChange();
    void planOpening();
    std::string planSave();
    void planAudit();

    scenario::Player& m_player;
    test::Dice m_dice;
    int m_actionCount;
    int m_actionsDone = 0;
    std::deque<Step> m_plan;
    std::map<const host::Document*, Origin> m_origins;
    std::vector<std::string> m_savedFiles;
};

} // namespace restless
