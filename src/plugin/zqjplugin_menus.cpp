/*
 * Builds a submenu with the Help and About commands and hangs it into the host's menu bar.
 * setUpMenus() first makes sure that there is a Help menu, then fills the submenu and attaches it
 * to the menu named "AboutExtensions". The two show functions run later, when the host executes a
 * command. Menus and items are held by smart pointers that release the references through the
 * host's own functions.
 */
#include "zqjplugin.h"

#include "comenvironment.h"
#include "comlocale.h"
#include "guard.h"
#include "platformpaths.h"
#include "toolregistry.h"
#include "ucmversionpanel.h"

#include <wx/intl.h>
#include <wx/utils.h>

namespace {

constexpr char SUBMENU_NAME[] = "ADBE:ZQJHelp";
constexpr char HELP_PAGE[] = "booklist/int/index_book.htm";

using MenuRef = std::unique_ptr<AVMenuRec, decltype(AVMenuRelease)>;
using MenuItemRef = std::unique_ptr<AVMenuItemRec, decltype(AVMenuItemRelease)>;

void showHelp(std::intptr_t)
{
    const std::string folder =
        platform::joinPath(environment().getHelpPath(), COMLocale::getInstance().getLanguage().helpFolder);
    wxLaunchDefaultBrowser(platform::fileUrl(platform::joinPath(folder, HELP_PAGE)));
}

void showAbout(std::intptr_t)
{
    openModalDialog<UCMVersionPanel>();
}

MenuRef acquireMenu(AVMenubar menubar, std::string_view name)
{
    return {AVMenubarAcquireMenuByName(menubar, name), AVMenuRelease};
}

void ensureHelpMenu(AVMenubar menubar)
{
    // Only the existence of the menu matters here, so the temporary reference is released as soon
    // as the test is done.
    if (acquireMenu(menubar, "Help"))
        return;
    const MenuRef fallback(AVMenuNew("Acrobat SDK", "ADBE:Acrobat_SDK"), AVMenuRelease);
    AVMenubarAddMenu(menubar, fallback.get(), APPEND_TO_MENU);
}

void addCommand(AVMenu menu, const wxString& title, std::string_view name, AVExecuteProc execute)
{
    const MenuItemRef item(AVMenuItemNew(title.utf8_string(), name, nullptr), AVMenuItemRelease);
    AVMenuItemSetExecuteProc(item.get(), execute, 0);
    // The host calls this to learn whether the command is enabled, and passes PERMISSION_EDIT
    // along as its data.
    AVMenuItemSetComputeEnabledProc(item.get(), ASCallbackCreate<activeDocumentPermits>(), PERMISSION_EDIT);
    AVMenuAddMenuItem(menu, item.get(), APPEND_TO_MENU);
}

void addSubmenu(AVMenubar menubar)
{
    const MenuRef submenu(AVMenuNew(PRODUCT_NAME, SUBMENU_NAME), AVMenuRelease);
    addCommand(submenu.get(), _("Help"), "ZQJ:ZQJHelp", ASCallbackCreate<showHelp>());
    addCommand(submenu.get(), _("About"), "ZQJ:ZQJAbout", ASCallbackCreate<showAbout>());

    const MenuItemRef item(AVMenuItemNew(PRODUCT_NAME, SUBMENU_NAME, submenu.get()), AVMenuItemRelease);
    // The acquired menu is a temporary that lives until the end of this statement, so its
    // reference outlasts the call that uses it.
    AVMenuAddMenuItem(acquireMenu(menubar, "AboutExtensions").get(), item.get(), APPEND_TO_MENU);
}

} // namespace

void setUpMenus()
{
    if (const AVMenubar menubar = AVAppGetMenubar()) {
        quietly([&] {
            ensureHelpMenu(menubar);
            addSubmenu(menubar);
        });
    }
}
