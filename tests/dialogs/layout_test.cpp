// Every window opens with its texts whole, and without a complaint from the toolkits.

#include "scenariorunner.h"

namespace {

// The check for legible text comes again after a change of tool or window. The click with ctrl and
// the button for anchor points belong to the Spot tool, so that tool is chosen last.
constexpr char EVERY_WINDOW[] = R"(
    fixture art.pdf ""
    open art.pdf
    tool "Whole Page"
    expect legible
    press Automatic
    press Execute
    expect message "The process was completed."
    tool "Free Shape"
    expect legible
    tool Object
    expect legible
    tool "Reshape Object"
    expect legible
    tool "Change Object Color"
    expect legible
    tool "Delete All Added Objects"
    expect legible
    tool Spot
    expect legible

    click 300 400 ctrl
    press "Adjust Number of Anchor Points"
    expect legible
    closebox
    press Guidance
    expect legible
    closebox
    menu Preferences
    expect legible
    closebox
    menu "Contour Decision of Object"
    expect legible
    closebox
    menu About
    expect legible
    closebox
    press "Manage Spot Color"
    press Add
    expect legible
)";

TEST(Windows, AreLegibleInLongAndWideLanguagesAndUnderADarkTheme)
{
    // English goes with the dark theme, German stands for long words and Japanese for wide
    // characters.
    const struct
    {
        const char* locale;
        const char* theme;
    } desktops[] = {{"en_US.UTF-8", "Adwaita:dark"}, {"de_DE.UTF-8", "Adwaita"}, {"ja_JP.UTF-8", "Adwaita"}};
    for (const auto& [locale, theme] : desktops) {
        test::ScenarioRunner runner;
        runner.setVariable("LC_ALL", locale);
        runner.setVariable("GTK_THEME", theme);
        EXPECT_TRUE(runner.run(EVERY_WINDOW)) << locale;
        // GTK writes its warnings to the error stream and carries on, so a run can succeed and
        // still contain them.
        EXPECT_EQ(runner.result().errors.find("Gtk-WARNING"), std::string::npos) << runner.result().errors;
    }
}

} // namespace
