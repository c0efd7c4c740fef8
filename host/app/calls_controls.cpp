// The viewer's calls about toolbars and menus.

#include "application.h"
#include "sdkhost.h"

namespace host::calls {
namespace {

Controls& controls()
{
    return Application::current().controls();
}

// There is a single menubar, so the handle only has to be its address. Returning the controls lets
// callers check the handle and go on in one expression.
Controls& controlsOf(AVMenubar menubar)
{
    if (menubar != &controls().menubar)
        throw HostError("The menubar is not valid.");
    return controls();
}

// Serves toolbars, named by strings, and buttons, named by atoms. The first match wins, and the
// pointer returned does not own the object.
template <typename Object, typename Name>
Object* findByName(const std::vector<std::shared_ptr<Object>>& objects, const Name& name)
{
    const auto found = std::ranges::find(objects, name, &Object::name);
    return found == objects.end() ? nullptr : found->get();
}

template <typename Entry>
void insertAt(std::vector<Entry>& entries, int position, const Entry& entry)
{
    // Positions outside the list are moved to its nearer end: among three entries, 7 inserts at 3,
    // behind the last, and -1 inserts at 0, before the first.
    entries.insert(entries.begin() + std::clamp<std::ptrdiff_t>(position, 0, std::ssize(entries)), entry);
}

} // namespace

AVToolBar AVAppGetToolBarByName(std::string_view name)
{
    return findByName(controls().toolBars.all(), name);
}

AVToolBar AVToolBarNew(std::string_view name, std::string_view title)
{
    // The bar needs no further step to be found: AVAppGetToolBarByName searches this same
    // collection.
    return controls().toolBars.add(std::make_shared<AVToolBarRec>(std::string(name), std::string(title)));
}

AVToolButton AVToolBarGetButtonByName(AVToolBar toolBar, ASAtom name)
{
    return findByName(controls().toolBars.get(toolBar)->buttons, name);
}

void AVToolBarAddButton(AVToolBar toolBar, AVToolButton button, AVToolButton after)
{
    auto& buttons = controls().toolBars.get(toolBar)->buttons;
    // A null `after`, or a button that is not on this bar, gives end(), and the new button is
    // appended. With A and B on the bar, `after` A gives A, new, B.
    const auto previous = std::ranges::find(buttons, after, [](const auto& entry) { return entry.get(); });
    // end() must not be advanced, hence the two cases. The bar shares ownership of the button.
    buttons.insert(previous == buttons.end() ? previous : previous + 1, controls().buttons.get(button));
}

void AVToolBarUpdateButtonStates(AVToolBar)
{
    // No state is stored with a button, so there is nothing to update here; isEnabled and isMarked
    // call the plug-in's procedures each time they are asked.
    Application::current().frontend().stateChanged();
}

// The button is on no toolbar until AVToolBarAddButton puts it there.
AVToolButton AVToolButtonNew(ASAtom name, std::string_view iconFile)
{
    const auto button = std::make_shared<AVToolButtonRec>();
    button->name = name;
    button->icon = iconFile;
    return controls().buttons.add(button);
}

void AVToolButtonSetHelpText(AVToolButton button, std::string_view text)
{
    controls().buttons.get(button)->helpText = text;
}

void AVToolButtonSetLabelText(AVToolButton button, std::string_view text)
{
    controls().buttons.get(button)->label = text;
}

void AVToolButtonSetExecuteProc(AVToolButton button, AVExecuteProc proc, std::intptr_t clientValue)
{
    // Replaces procedure and value together, so an earlier value never reaches the new procedure.
    controls().buttons.get(button)->execute = {proc, clientValue};
}

void AVToolButtonSetComputeEnabledProc(AVToolButton button, AVComputeProc proc, std::intptr_t clientValue)
{
    // Until this is set, or with a null procedure, the button counts as enabled.
    controls().buttons.get(button)->computeEnabled = {proc, clientValue};
}

void AVToolButtonSetComputeMarkedProc(AVToolButton button, AVComputeProc proc, std::intptr_t clientValue)
{
    // Until this is set, or with a null procedure, the button counts as unmarked.
    controls().buttons.get(button)->computeMarked = {proc, clientValue};
}

AVMenubar AVAppGetMenubar()
{
    // The address stays the same when forgetExtensions resets the controls, since that assigns to
    // the same object.
    return &controls().menubar;
}

AVMenu AVMenubarAcquireMenuByName(AVMenubar menubar, std::string_view name)
{
    const auto menu = controlsOf(menubar).findMenu(name);
    // Menus built by the constructor of Controls are not among `menus`. Adding the one found lets
    // calls such as AVMenuAddMenuItem look its handle up; AVMenuRelease is the counterpart.
    return menu ? controls().menus.add(menu) : nullptr;
}

void AVMenubarAddMenu(AVMenubar menubar, AVMenu menu, int position)
{
    // The menubar holds its own share of the menu, so the menu stays on the bar after the plug-in
    // has released its handle.
    insertAt(controlsOf(menubar).menubar.menus, position, controls().menus.get(menu));
}

AVMenu AVMenuNew(std::string_view title, std::string_view name)
{
    return controls().menus.add(std::make_shared<AVMenuRec>(std::string(title), std::string(name)));
}

void AVMenuAddMenuItem(AVMenu menu, AVMenuItem item, int position)
{
    insertAt(controls().menus.get(menu)->items, position, controls().menuItems.get(item));
}

void AVMenuRelease(AVMenu menu)
{
    controls().menus.release(menu);
}

AVMenuItem AVMenuItemNew(std::string_view title, std::string_view name, AVMenu submenu)
{
    const auto item = std::make_shared<AVMenuItemRec>();
    item->label = title;
    item->name = name;
    // Without a submenu the pointer stays null, which is where findMenu ends its descent.
    if (submenu)
        item->submenu = controls().menus.get(submenu);
    return controls().menuItems.add(item);
}

void AVMenuItemSetExecuteProc(AVMenuItem item, AVExecuteProc proc, std::intptr_t clientValue)
{
    controls().menuItems.get(item)->execute = {proc, clientValue};
}

void AVMenuItemSetComputeEnabledProc(AVMenuItem item, AVComputeProc proc, std::intptr_t clientValue)
{
    // Follows the same rule as for buttons: an item without a procedure is enabled.
    controls().menuItems.get(item)->computeEnabled = {proc, clientValue};
}

void AVMenuItemRelease(AVMenuItem item)
{
    // An item already added to a menu lives on there, because the menu shares ownership of it.
    controls().menuItems.release(item);
}

} // namespace host::calls
