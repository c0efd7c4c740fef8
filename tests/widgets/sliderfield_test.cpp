/*
 * Checks a slider and the text field paired with it, mainly how the two agree while the user
 * types, pastes or slides. A helper puts the pair in a frame, acts on the GTK widgets beneath, and
 * collects the value at each report. The tests then compare the text, the value and the reports.
 */
#include "sliderfield.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <gtest/gtest.h>
#include <gtk/gtk.h>

wxIMPLEMENT_APP_NO_MAIN(wxApp);

namespace {

/// A slider and its text in a window, worked through GTK as the user's keys and pointer would.
class Field
{
public:
    Field(const SliderField::Format& format, int value) : pair(new SliderField(m_frame.get(), format))
    {
        m_frame->SetSizer(pair);
        pair->setValue(value);
        // Connected after the first value is set, so reports begin with the test's own steps.
        pair->onTyped = pair->onSettled = [this] { reported.push_back(pair->getValue()); };
    }

    std::string text() const { return gtk_entry_get_text(GTK_ENTRY(editable())); }
    void erase() { gtk_editable_delete_text(editable(), 0, -1); }

    void paste(const std::string& characters)
    {
        // GTK counts this position in characters and size() counts bytes; they agree while the
        // text is ASCII.
        int end = static_cast<int>(text().size());
        gtk_editable_insert_text(editable(), characters.c_str(), -1, &end);
    }

    // Enters one character at a time, so the field handles each text in between: "42" passes
    // through "4".
    void retype(const std::string& characters)
    {
        erase();
        for (const char character : characters)
            paste({character});
    }

    void leave()
    {
        // Sent by hand, so the window needs no real keyboard focus.
        wxFocusEvent event(wxEVT_KILL_FOCUS);
        control("text")->ProcessWindowEvent(event);
    }

    void slideTo(int value) { gtk_range_set_value(GTK_RANGE(control("slider")->GetHandle()), value); }

private:
    wxWindow* control(const char* name) const { return m_frame->FindWindow(name); }
    GtkEditable* editable() const { return GTK_EDITABLE(control("text")->GetHandle()); }

    std::unique_ptr<wxFrame> m_frame = std::make_unique<wxFrame>(nullptr, wxID_ANY, "");

public:
    // Owned by the frame through SetSizer.
    SliderField* pair;
    std::vector<int> reported;
};

class SliderFieldTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(wxInitialize()); }
    static void TearDownTestSuite() { wxUninitialize(); }
};

TEST_F(SliderFieldTest, LeavesTypingAloneAndRepairsTheTextWhenItIsLeft)
{
    const SliderField::Format percent{};
    const SliderField::Format resolution{.minimum = 100, .maximum = 300};
    const SliderField::Format decimal{.maxLength = 5, .numericFlags = NUMERIC_FLAG_DECIMAL};
    const SliderField::Format withSign{-128, 127, 200, 4, NUMERIC_FLAG_NEGATIVE};
    const struct
    {
        SliderField::Format format;
        const char* typed;
        int value;
        const char* repaired;
    } cases[] = {
        {percent, "150", 15, "15"},     {percent, "", 100, "100"},        {resolution, "250", 250, "250"},
        {resolution, "50", 100, "100"}, {decimal, "12.5", 12, "12.5"},    {decimal, "12.", 12, "12"},
        {decimal, "100.5", 100, "100"}, {withSign, "-128", -128, "-128"}, {withSign, "-", 100, "100"},
    };
    // Each field starts at 100. Typing "150" passes through 1 and 15, and 150 is above the percent
    // range, so 15 stays and is written back on leaving. With a minimum of 100, neither 5 nor 50
    // is taken, so 100 stays.
    for (const auto& [format, typed, value, repaired] : cases) {
        SCOPED_TRACE(typed);
        Field field(format, 100);
        field.retype(typed);
        EXPECT_EQ(field.text(), typed);
        EXPECT_EQ(field.pair->getValue(), value);

        field.leave();
        EXPECT_EQ(field.text(), repaired);
        EXPECT_EQ(field.pair->getValue(), value);
    }
}

TEST_F(SliderFieldTest, TakesBackWhatIsPastedAndIsNoNumber)
{
    Field field({}, 7);
    // The text would become "7a", so the insertion is undone without a report.
    field.paste("a");
    EXPECT_EQ(field.text(), "7");
    EXPECT_TRUE(field.reported.empty());

    field.paste("5");
    EXPECT_EQ(field.text(), "75");
}

TEST_F(SliderFieldTest, ReportsEachChangeByTheUserOnce)
{
    Field field({}, 100);
    field.slideTo(37);
    EXPECT_EQ(field.text(), "37");
    field.retype("42");
    field.pair->setValue(900);

    EXPECT_EQ(field.text(), "100");
    // Typing reports 4 and then 42. Setting 900 from code is cut to 100 and reports nothing.
    EXPECT_EQ(field.reported, (std::vector{37, 4, 42}));
}

} // namespace
