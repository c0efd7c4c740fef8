// The module as it is shipped, in the real host.

#include "command.h"
#include "pdffixture.h"
#include "plugin.h"
#include "sdkhost.h"
#include "testhost.h"

#include <gmock/gmock.h>
#include <gtk/gtk.h>

#include <dlfcn.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Loads the built module into a host in this process and checks its exported symbol, its handshake
// and its life from start to unloading. The handshake test calls the entry by hand, while
// ModuleLife has a PlugIn do the loading and then works the toolbar as a user would. The state of
// the buttons, the active tool and the windows on the screen are read from the host and from GTK
// after each step. The steps of the life test build on one another, so their order matters.
test::Path userFile(const char* folderVariable, const char* name)
{
    return test::Path(std::getenv(folderVariable)) / name;
}

/// The titles of the windows on the screen.
std::vector<std::string> shownWindows()
{
    std::vector<std::string> titles;
    // The list belongs to the caller but the windows in it do not, so only the list is freed at
    // the end.
    GList* windows = gtk_window_list_toplevels();
    for (const GList* window = windows; window; window = window->next) {
        if (gtk_widget_get_visible(GTK_WIDGET(window->data)))
            titles.emplace_back(gtk_window_get_title(GTK_WINDOW(window->data)));
    }
    g_list_free(windows);
    return titles;
}

/// The labels of those buttons or menu items that pass the test.
template <typename Commands, typename Test>
std::vector<std::string> labelsOf(const Commands& commands, Test passes)
{
    std::vector<std::string> labels;
    for (const auto& command : commands) {
        // Invoking through std::invoke lets callers pass a pointer to a member function, such as
        // &host::Command::isEnabled, as the test.
        if (std::invoke(passes, *command))
            labels.push_back(command->label);
    }
    return labels;
}

TEST(Module, ExportsItsEntryAlone)
{
    // Comparing the whole output catches any other symbol that slips out, since nm would print it
    // on a line of its own.
    EXPECT_EQ(test::outputOf({"nm", "-D", "--defined-only", "--format=just-symbols", host::PlugIn::bundledModule()}),
              "PlugInMain\n");
}

TEST(Module, RefusesAHostOfAnotherVersion)
{
    void* module = dlopen(host::PlugIn::bundledModule().c_str(), RTLD_NOW);
    ASSERT_TRUE(module) << dlerror();
    const auto entry = reinterpret_cast<PlugInMainProc>(dlsym(module, PLUGIN_ENTRY_NAME));
    // This stands in for a host that offers none of the tables, so the entry has to refuse even
    // though the handshake version is right.
    const GetTableProc noTables = [](std::string_view, std::size_t) -> const void* { return nullptr; };

    PIHandshakeData data;
    EXPECT_FALSE(entry(0x00020001, host::calls::getTable, &data));
    EXPECT_FALSE(entry(0x00010000, host::calls::getTable, &data));
    EXPECT_FALSE(entry(HANDSHAKE_VERSION, noTables, &data));
    // A refusal must leave no name and no start routine for the host to pick up.
    EXPECT_EQ(data.extensionName, ASAtomNull);
    EXPECT_EQ(data.init, nullptr);
}

/// A module starts once in a process, so its whole life is one test.
class ModuleLife : public testing::Test
{
protected:
    void SetUp() override
    {
        // A critical message from GLib or GTK now ends the process, so misuse of a widget cannot
        // pass unnoticed.
        g_log_set_always_fatal(G_LOG_LEVEL_CRITICAL);
        gtk_init(nullptr, nullptr);
        // GTK has to be running before the module is loaded, since the module's tools open
        // windows.
        m_plugIn.emplace(m_application, host::PlugIn::bundledModule());
    }

    // The toolbar exists only while the plug-in is loaded, so this must not be called after
    // m_plugIn is reset.
    const auto& buttons() const { return AVAppGetToolBarByName("Quorvane")->buttons; }
    auto enabledButtons() const { return labelsOf(buttons(), &host::Command::isEnabled); }
    auto pressedButtons() const { return labelsOf(buttons(), &host::Command::isMarked); }
    auto enabledMenuItems() const
    {
        return labelsOf(m_application.controls().findMenu("ADBE:ZQJHelp")->items, &host::Command::isEnabled);
    }

    void press(const std::string& label)
    {
        // The label has to be that of an existing button, because the result of the search is used
        // unchecked. One star yields the stored pointer and the other the command.
        m_application.execute(**std::ranges::find(buttons(), label, &AVToolButtonRec::label));
    }

    void expectTool(const char* button, const char* window) const
    {
        EXPECT_THAT(pressedButtons(), ElementsAre(button));
        EXPECT_THAT(shownWindows(), ElementsAre(window));
    }

    void expectNoTool() const
    {
        EXPECT_EQ(AVAppGetActiveTool(), AVAppGetDefaultTool());
        EXPECT_THAT(shownWindows(), ElementsAre());
    }

    void expectNothingEnabled() const
    {
        EXPECT_THAT(enabledButtons(), ElementsAre());
        EXPECT_THAT(enabledMenuItems(), ElementsAre());
    }

    // Members are destroyed in reverse order, so the plug-in unloads while the host and its
    // application are still there.
    test::TestHost m_host;
    host::Application& m_application = m_host.application();
    std::optional<host::PlugIn> m_plugIn;
};

TEST_F(ModuleLife, StartsFollowsTheDocumentsAndUnloads)
{
    EXPECT_THAT(test::readFile(userFile("XDG_STATE_HOME", "ZQJ/Temp/ZQJLog/ZQJLog.log")), HasSubstr("11.0.7"));
    EXPECT_THAT(test::readFile(userFile("XDG_CONFIG_HOME", "ZQJ/Environment_DC.xml")), HasSubstr("Clear"));
    expectNothingEnabled();

    const test::Path pdf = test::makeOnePagePdf("");
    host::Document& first = m_application.open(pdf);
    EXPECT_THAT(enabledButtons(), ElementsAre("Spot", "Free Shape", "Object", "Whole Page", "Reshape Object",
                                              "Change Object Color", "Delete All Added Objects"));
    EXPECT_THAT(enabledMenuItems(), ElementsAre("Help", "About"));
    for (const auto& button : buttons())
        EXPECT_TRUE(exists(button->icon)) << button->icon;

    press("Whole Page");
    expectTool("Whole Page", "Whole Page");
    press("Object");
    // Pressing the button of the active tool again must keep the tool on and not switch it off.
    press("Object");
    expectTool("Object", "Specify Object");

    // The tool follows the user, but not into a document that must not be changed.
    m_application.open(pdf);
    expectTool("Object", "Specify Object");
    // The same path is open twice by now, as two documents, and the tool stays on when the user
    // goes back to the first.
    m_application.activate(first);
    expectTool("Object", "Specify Object");
    // This file opens without a password but allows no changes, so the tool is dropped and every
    // command is disabled.
    m_application.open(test::encrypted(pdf, "", "none"));
    expectNoTool();
    expectNothingEnabled();

    m_application.activate(first);
    // A tool must also let go when its document is closed under it, here singly and below with all
    // the others.
    press("Change Object Color");
    m_application.close();
    expectNoTool();

    press("Delete All Added Objects");
    m_application.closeAll();
    expectNoTool();

    // Unloading before the check means that an alert raised on the way out is caught too.
    m_plugIn.reset();
    EXPECT_THAT(m_host.alerts(), ElementsAre());
}

} // namespace
