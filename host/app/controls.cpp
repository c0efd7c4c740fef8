/*
 * Evaluates the state of commands and looks up menus by name. A command's state is computed by its
 * plug-in procedure at each question, with a fixed answer where there is none. The constructor
 * puts the first menu on the bar, and findMenu searches from there down through the submenus.
 */
#include "controls.h"

namespace host {
namespace {

// The answers are asked for after every event, so a message about a failure would come up without end.
bool answerOf(const Callback<AVComputeProc>& question, bool withoutProcedure)
{
    try {
        return question.proc ? question.proc(question.clientValue) : withoutProcedure;
    } catch (...) {
        return false;
    }
}

std::shared_ptr<AVMenuRec> findWithin(const std::shared_ptr<AVMenuRec>& menu, std::string_view name)
{
    // A null menu, from an item without a submenu, is handed back as the miss. Otherwise the menu
    // itself is tested before its items, depth first.
    if (!menu || menu->name == name)
        return menu;
    for (const auto& item : menu->items)
        if (auto found = findWithin(item->submenu, name))
            return found;
    return nullptr;
}

} // namespace

bool Command::isEnabled() const
{
    return answerOf(computeEnabled, true);
}

bool Command::isMarked() const
{
    return answerOf(computeMarked, false);
}

Controls::Controls()
{
    // Title and name are shared with the submenu, so findMenu("AboutExtensions") gives the menu
    // that plug-ins can add to.
    const auto extensions = std::make_shared<AVMenuItemRec>();
    extensions->name = "AboutExtensions";
    extensions->label = "About Plug-Ins";
    extensions->submenu = std::make_shared<AVMenuRec>(extensions->label, extensions->name);
    menubar.menus.push_back(std::make_shared<AVMenuRec>("Help", "Help", std::vector{extensions}));
}

std::shared_ptr<AVMenuRec> Controls::findMenu(std::string_view name) const
{
    for (const auto& menu : menubar.menus)
        if (auto found = findWithin(menu, name))
            return found;
    return nullptr;
}

} // namespace host
