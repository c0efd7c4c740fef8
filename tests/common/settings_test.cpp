#include "scratchfolder.h"

#include "comenvironment.h"
#include "repeated.h"
#include "usercolor.h"

#include <boost/algorithm/string/replace.hpp>
#include <gmock/gmock.h>

#include <csignal>
#include <functional>

#include <sys/resource.h>

using test::repeated;
using test::userColor;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

constexpr const char* DEFAULT_FILE = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <setting>
    <spotColor>
      <colorInfo>
        <colorID>1</colorID>
        <colorName>Clear</colorName>
        <colorType>0</colorType>
        <colorMode>0</colorMode>
        <RCL>0</RCL>
        <GMa>255</GMa>
        <BYb>255</BYb>
        <CMYK_K>0</CMYK_K>
      </colorInfo>
      <colorInfo>
        <colorID>2</colorID>
        <colorName>White</colorName>
        <colorType>0</colorType>
        <colorMode>0</colorMode>
        <RCL>228</RCL>
        <GMa>226</GMa>
        <BYb>225</BYb>
        <CMYK_K>0</CMYK_K>
      </colorInfo>
    </spotColor>
    <locale>
      <language/>
    </locale>
    <environmentSetting>
      <colorProcessingRangeLine>2</colorProcessingRangeLine>
      <colorInside>5</colorInside>
      <colorOutside>0</colorOutside>
      <colorOutline>1</colorOutline>
      <sizeDot>3</sizeDot>
      <sizeLine>3</sizeLine>
      <sizeOutline>3</sizeOutline>
    </environmentSetting>
    <resolutionSetting>
      <value>300</value>
    </resolutionSetting>
  </setting>
</root>
)";

std::string colorXml(const std::string& id, const std::string& mode = "0", const std::string& name = "Gold")
{
    return "<colorInfo><colorID>" + id + "</colorID><colorName>" + name + "</colorName><colorType>1</colorType>" +
           "<colorMode>" + mode +
           "</colorMode><RCL>999</RCL><GMa>-999</GMa><BYb>30</BYb><CMYK_K>0</CMYK_K></colorInfo>";
}

std::string settingsXml(const std::string& colors, const std::string& rest = "")
{
    return "<root><setting><spotColor>" + colors + "</spotColor>" + rest + "</setting></root>";
}

struct Recorder : COMEnvironmentObserver
{
    void update(COMEnvironmentSubject*, int aspect) override
    {
        aspects.push_back(aspect);
        onUpdate();
    }

    std::vector<int> aspects;
    std::function<void()> onUpdate = [] {};
};

class Settings : public ScratchFolderTest
{
protected:
    void restart()
    {
        store = {};
        store.initialize();
    }

    void startWith(const std::string& xml)
    {
        fs::remove(backup);
        test::writeFile(file, xml);
        restart();
    }

    std::vector<int> colorIDs() const
    {
        std::vector<int> ids;
        for (const COMColorInfo& color : store.getSpotColorList())
            ids.push_back(color.getColorID());
        return ids;
    }

    const std::string file = folder + "/ZQJ/Environment_DC.xml";
    const std::string backup = file + ".bak";
    COMEnvironment store;
};

} // namespace

TEST_F(Settings, FirstStartWritesTheDefaultsAndFindsTheFolders)
{
    restart();
    EXPECT_EQ(test::readFile(file), DEFAULT_FILE);
    EXPECT_FALSE(fs::exists(backup));

    const std::string plugIn = fs::canonical("/proc/self/exe").parent_path() / "plug_ins/Quorvane";
    EXPECT_EQ(store.getLocalePath(), plugIn + "/resources/locale");
    EXPECT_EQ(store.getHelpPath(), plugIn + "/Help");
}

TEST_F(Settings, SurviveARestartWhateverTheLocale)
{
    struct GroupsEveryDigit : std::numpunct<char>
    {
        std::string do_grouping() const override { return "\1"; }
    };
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GroupsEveryDigit));
    const EnvironmentSetting display{8, 7, 6, 4, 1, 5, 1};
    restart();
    EXPECT_TRUE(store.addSpotColor(userColor(" <Gold> & \"金\" ", ColorMode::CMYK, {10, 20, 30, 40})));
    EXPECT_TRUE(store.addSpotColor(userColor("  ", ColorMode::Lab, {50, -128, 127})));
    store.setEnvironmentSetting(display);
    EXPECT_TRUE(store.setResolution(150));
    const std::vector<COMColorInfo> colors = store.getSpotColorList();

    restart();
    std::locale::global(previous);
    EXPECT_EQ(store.getSpotColorList(), colors);
    EXPECT_EQ(store.getEnvironmentSetting(), display);
    EXPECT_EQ(store.getResolution(), 150);
    EXPECT_THAT(test::readFile(file), HasSubstr("<GMa>-128</GMa>"));
}

TEST_F(Settings, ADamagedFileIsKeptBesideTheDefaults)
{
    const std::string resolution = "<resolutionSetting><value>150</value></resolutionSetting>";
    const std::string damaged[] = {
        "",
        settingsXml(colorXml("3")).substr(0, 100),
        "<root><setting>" + resolution + "</setting></root>",
        settingsXml(colorXml("3") + boost::replace_all_copy(colorXml("4"), "CMYK_K", "K"), resolution),
        settingsXml(colorXml("3x")),
        settingsXml(colorXml("99999999999999999999")),
        repeated("<a>", 2048) + repeated("</a>", 2048),
        repeated("<a><!--</a>-->", 70'000),
        settingsXml(colorXml("3", "0", std::string(2 << 20, 'x'))),
    };
    for (const std::string& xml : damaged) {
        SCOPED_TRACE(xml.substr(0, 400));
        startWith(xml);
        EXPECT_THAT(colorIDs(), ElementsAre(1, 2));
        EXPECT_EQ(test::readFile(file), DEFAULT_FILE);
        EXPECT_TRUE(store.setResolution(200));
        EXPECT_TRUE(fs::exists(backup) && test::readFile(backup) == xml);
    }
}

TEST_F(Settings, ADamagedFileThatCannotBeKeptIsNotOverwritten)
{
    fs::create_directories(backup);
    test::writeFile(file, "<damaged");
    restart();

    EXPECT_THAT(colorIDs(), ElementsAre(1, 2));
    EXPECT_FALSE(store.addSpotColor(userColor("Gold")));
    EXPECT_EQ(test::readFile(file), "<damaged");
}

TEST_F(Settings, AHandEditedListIsRepairedInMemory)
{
    const struct
    {
        std::string colors;
        std::vector<int> ids;
    } cases[] = {
        {"", {1, 2}},
        {colorXml(" 3 "), {1, 2, 3}},
        {colorXml("1") + "<!-- ours -->" + colorXml("5"), {1, 2, 5}},
        {colorXml("3") + colorXml("3") + colorXml("0") + colorXml("-7") + colorXml("4"), {1, 2, 3, 5, 6, 7, 4}},
    };
    for (const auto& [colors, ids] : cases) {
        startWith(settingsXml(colors));
        EXPECT_EQ(colorIDs(), ids) << colors;
        EXPECT_EQ(test::readFile(file), settingsXml(colors));
    }
}

TEST_F(Settings, HandEditedValuesAreBroughtIntoRange)
{
    startWith(settingsXml(colorXml("3", "7", "Go&#0;ld") + colorXml("4", "1") + colorXml("5", "2"),
                          "<environmentSetting><colorInside>40</colorInside><colorOutside>8</colorOutside>"
                          "<sizeDot>7</sizeDot><sizeLine>x</sizeLine></environmentSetting>"
                          "<resolutionSetting><value>0</value></resolutionSetting>"));

    EXPECT_EQ(store.findColorInfo(3).getColorName(), "Gold");
    EXPECT_EQ(store.findColorInfo(3).getColorMode(), ColorMode::RGB);
    EXPECT_EQ(store.findColorInfo(3).getRCL(), 255);
    EXPECT_THAT(store.getSeparationColor({.colorID = 4}).components, ElementsAre(1, 0, 0.3f, 0));
    EXPECT_THAT(store.getSeparationColor({.colorID = 5}).components, ElementsAre(100, -128, 30, 0));
    EXPECT_EQ(store.getEnvironmentSetting(), (EnvironmentSetting{.colorOutside = 8, .sizeDot = 7}));
    EXPECT_EQ(store.getResolution(), MIN_RESOLUTION);
}

TEST_F(Settings, KeepAColorNamedAfterAPlateWhereItsUserCanRenameIt)
{
    const std::string xml = settingsXml(colorXml("1", "0", "black") + colorXml("3", "0", "Black") +
                                        colorXml("2", "0", "NONE") + colorXml("4"));
    startWith(xml);
    std::vector<std::string> names;
    for (const COMColorInfo& color : store.getSpotColorList())
        names.push_back(color.getColorName());
    EXPECT_THAT(names, ElementsAre("Clear", "Black", "White", "Gold"));
    EXPECT_EQ(test::readFile(file), xml);
    EXPECT_FALSE(fs::exists(backup));

    EXPECT_TRUE(store.addSpotColor(userColor("Silver")));
    restart();
    EXPECT_THAT(colorIDs(), ElementsAre(1, 3, 2, 4, 5));
    EXPECT_EQ(store.findColorInfo(3).getColorName(), "Black");
    EXPECT_EQ(store.findColorInfo(COLOR_ID_CLEAR).getRCL(), 255);
}

TEST_F(Settings, ANewColorGoesLastUnderTheLowestFreeID)
{
    startWith(settingsXml(colorXml("6") + colorXml("4")));
    for (const char* name : {"A", "B", "C"})
        EXPECT_TRUE(store.addSpotColor(userColor(name)));
    EXPECT_THAT(colorIDs(), ElementsAre(1, 2, 6, 4, 3, 5, 7));
}

TEST_F(Settings, ToolsFollowAChangedColorAndFallBackFromADeletedOne)
{
    startWith(settingsXml(colorXml("3")));
    store.setObjectToolColor({3, 40, false});
    store.setEditToolColor({COLOR_ID_WHITE, 100, true});

    COMColorInfo changed = userColor("Bronze", ColorMode::CMYK, {10, 20, 30, 40});
    changed.setColorID(3);
    EXPECT_TRUE(store.updateSpotColor(changed));
    EXPECT_EQ(store.getObjectToolSeparationColor().colorName, "Bronze");
    EXPECT_THAT(store.getObjectToolSeparationColor().components, ElementsAre(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_THAT(store.getSpotToolSeparationColor().components, ElementsAre(0, 1, 1, 0.4f));

    EXPECT_TRUE(store.deleteSpotColor(3));
    EXPECT_EQ(store.getObjectToolColor(), (ToolColorSetting{COLOR_ID_CLEAR, 40, false}));
    EXPECT_EQ(store.getEditToolColor().colorID, COLOR_ID_WHITE);
    restart();
    EXPECT_THAT(colorIDs(), ElementsAre(1, 2));
}

TEST_F(Settings, AnUnwritableFolderLeavesTheListAndTheObserversAlone)
{
    startWith(settingsXml(colorXml("3")));
    const std::vector<COMColorInfo> before = store.getSpotColorList();
    Recorder observer;
    store.attach(&observer);
    // A file in the folder's place stops the superuser too.
    fs::remove_all(folder + "/ZQJ");
    test::writeFile(folder + "/ZQJ", "");

    COMColorInfo changed = store.findColorInfo(3);
    changed.setColorName("Bronze");
    EXPECT_FALSE(store.addSpotColor(userColor("Silver")));
    EXPECT_FALSE(store.updateSpotColor(changed));
    EXPECT_FALSE(store.deleteSpotColor(3));
    EXPECT_EQ(store.getSpotColorList(), before);
    EXPECT_THAT(observer.aspects, IsEmpty());

    EXPECT_FALSE(store.setResolution(120));
    store.setEnvironmentSetting({.colorInside = PALETTE_BLACK});
    EXPECT_EQ(store.getResolution(), 120);
    EXPECT_EQ(store.getInsideColor(), (RGBColor{0, 0, 0}));
    EXPECT_THAT(observer.aspects, ElementsAre(ASPECT_ENVIRONMENT_SETTING));
}

TEST_F(Settings, AFullDiskLeavesTheOldFileWhole)
{
    restart();
    EXPECT_TRUE(succeeded(spawn([this] {
        const rlimit tiny{100, 100};
        std::signal(SIGXFSZ, SIG_IGN);
        return setrlimit(RLIMIT_FSIZE, &tiny) == 0 && !store.addSpotColor(userColor("Gold"));
    })));
    EXPECT_EQ(test::readFile(file), DEFAULT_FILE);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder + "/ZQJ"), {}), 1);
}

TEST_F(Settings, ObserversHearTheirAspectsOnce)
{
    restart();
    Recorder everything, listOnly;
    listOnly.setAspectMask(ASPECT_SPOT_COLOR_LIST);
    for (Recorder* observer : {&everything, &listOnly, &everything})
        store.attach(observer);

    store.addSpotColor(userColor("Gold"));
    store.setEnvironmentSetting({});
    store.setResolution(200);
    store.notifyUndoRedo(nullptr);
    EXPECT_THAT(everything.aspects, ElementsAre(ASPECT_SPOT_COLOR_LIST, ASPECT_ENVIRONMENT_SETTING, ASPECT_UNDO_REDO));
    EXPECT_THAT(listOnly.aspects, ElementsAre(ASPECT_SPOT_COLOR_LIST));
}

TEST_F(Settings, ObserversMayComeAndGoDuringANotification)
{
    Recorder first, leaves, stays, joins;
    first.onUpdate = [&] {
        store.detach(&first);
        store.detach(&leaves);
        store.attach(&joins);
    };
    for (Recorder* observer : {&first, &leaves, &stays})
        store.attach(observer);

    store.notify(ASPECT_SPOT_COLOR_LIST);
    store.notify(ASPECT_UNDO_REDO);
    EXPECT_THAT(first.aspects, ElementsAre(ASPECT_SPOT_COLOR_LIST));
    EXPECT_THAT(leaves.aspects, IsEmpty());
    EXPECT_THAT(stays.aspects, ElementsAre(ASPECT_SPOT_COLOR_LIST, ASPECT_UNDO_REDO));
    EXPECT_THAT(joins.aspects, ElementsAre(ASPECT_UNDO_REDO));
}

TEST_F(Settings, AClosedDocumentIsNoLongerCurrent)
{
    int handles[3];
    const AVDoc current = reinterpret_cast<AVDoc>(&handles[0]);
    const AVDoc other = reinterpret_cast<AVDoc>(&handles[1]);
    store.addDocInfo({other, nullptr});
    store.addDocInfo({current, &handles[2]});
    store.setActiveDoc(current);

    store.removeDocInfo(other);
    EXPECT_EQ(store.getActiveDoc(), current);
    EXPECT_EQ(store.findDocInfo(current).modalParent, &handles[2]);

    store.removeDocInfo(current);
    EXPECT_EQ(store.getActiveDoc(), nullptr);
    EXPECT_EQ(store.findDocInfo(current).doc, nullptr);
}

TEST_F(Settings, TheVersionIsEmptyUnlessItsFileIsSound)
{
    store.setResourcePath(folder);
    EXPECT_EQ(store.getVersion(), "");
    const std::pair<const char*, const char*> cases[] = {
        {"<ZQJVersionSetting><version>1.2.0</version></ZQJVersionSetting>", "1.2.0"},
        {"<ZQJVersionSetting><version>1.2.0", ""},
        {"<ZQJVersionSetting/>", ""},
    };
    for (const auto& [xml, version] : cases) {
        test::writeFile(folder + "/ZQJVersionSetting.xml", xml);
        EXPECT_EQ(store.getVersion(), version) << xml;
    }
}
