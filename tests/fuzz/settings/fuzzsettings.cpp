// usage: fuzz-settings FIRST_SEED COUNT
//
// Starts the settings store on mutated settings files, one for each seed, and checks what the store promises about
// any file. A failure names its seed; run that seed alone to see it again. It works in ./fuzz-config.

#include "comenvironment.h"
#include "dice.h"
#include "files.h"
#include "repeated.h"
#include "seeds.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

using namespace test;

// Bounds the extra copies of one repetition at 4194304 bytes, not the whole file: up to four
// mutations may pile up.
constexpr size_t MAX_INPUT_SIZE = 4 << 20;

// Made absolute against the working folder at start. The two paths below are built from this one,
// so the three definitions must keep their order.
const std::string CONFIG_FOLDER = std::filesystem::absolute("fuzz-config");
const std::string SETTINGS_FILE = CONFIG_FOLDER + "/ZQJ/Environment_DC.xml";
const std::string BACKUP_FILE = SETTINGS_FILE + ".bak";

// clang-format off
const std::vector<std::string> MARKUP = {
    "<a>", "</a>", "<a/>", "<a b='/>'>", "<a><!--</a>-->", "<!--", "-->", "<![CDATA[", "]]>", "<?x", "?>",
    "<!DOCTYPE a [", "[", "<colorInfo>", "</colorInfo>", "<spotColor>", " a=\"1\"", "\"", "&", "\xEF\xBB\xBF", {'\0'},
};
const std::vector<std::string> VALUES = {
    "", "0", "1", "2", "3", "7", "9", "40", "-1", "-129", "256", "2147483647", "-2147483648", "99999999999999999999",
    "1e9", "0x10", " 5 ", "\t", "\r\n", "\"", "&amp;", "&#0;", "&#x110000;", "&#99999999999999999999;", "\xFF\xFE",
    "Black", "nONE",
};
// clang-format on

class Mutator : public Dice
{
public:
    using Dice::Dice;

    std::string mutate(std::string text)
    {
        // One to four mutations, drawn once. An erase can empty the text, and the loop then stops,
        // as there is no position left to draw.
        for (size_t steps = 1 + below(4); steps > 0 && !text.empty(); --steps)
            mutateOnce(text, below(text.size()));
        return text;
    }

private:
    /// Mostly once; otherwise any order of magnitude up to what overflows a stack or a size limit.
    std::string repeated(const std::string& piece)
    {
        constexpr size_t MAGNITUDES = 20;
        // Three rolls in four add nothing. Otherwise the magnitude is drawn first, so small limits
        // come up as often as huge ones; the largest is 2^19 = 524288.
        const size_t more = below(4) ? 0 : below(size_t{1} << below(MAGNITUDES));
        // The + 1 in the divisor keeps the empty piece in VALUES from dividing by zero. For "40"
        // the cap is 1 + 4194304 / 3 = 1398102 copies.
        return test::repeated(piece, 1 + std::min(more, MAX_INPUT_SIZE / (piece.size() + 1)));
    }

    void mutateOnce(std::string& text, size_t at)
    {
        switch (below(10)) {
        case 0:
            text[at] = static_cast<char>(below(256));
            break;
        case 1:
            text.erase(at, below(100));
            break;
        case 2:
            text.insert(at, repeated(oneOf(MARKUP)));
            break;
        case 3:
            repeatColor(text, at);
            break;
        default:
            replaceValue(text, at);
        }
    }

    void repeatColor(std::string& text, size_t from)
    {
        const size_t start = text.find("<colorInfo>", from);
        // npos must be passed on as it is: npos + 1 is 0, and the search would start over at the
        // top of the text.
        const size_t next = start == std::string::npos ? start : text.find("<colorInfo>", start + 1);
        if (next != std::string::npos)
            text.insert(start, repeated(text.substr(start, next - start)));
    }

    void replaceValue(std::string& text, size_t from)
    {
        // In "<a>5</a>", searched from 0, the end is 4 and the tag's > is at 2, so the one
        // character between them gives way. Between two closing tags the gap is empty, and the
        // value is inserted.
        const size_t end = text.find("</", from);
        const size_t tagEnd = text.rfind('>', end);
        if (end != std::string::npos && tagEnd != std::string::npos)
            text.replace(tagEnd + 1, end - tagEnd - 1, repeated(oneOf(VALUES)));
    }
};

std::string makeSoundFile()
{
    // A file left by an earlier run would otherwise bring its colours into this one.
    std::filesystem::remove(SETTINGS_FILE);
    COMEnvironment store;
    store.initialize();
    for (const ColorMode mode : {ColorMode::RGB, ColorMode::CMYK, ColorMode::Lab}) {
        COMColorInfo color;
        color.setColorName("Gold & Silver");
        color.setColorType(ColorType::User);
        color.setColorMode(mode);
        color.setRCL(50);
        store.addSpotColor(color);
    }
    return readFile(SETTINGS_FILE);
}

void checkColors(COMEnvironment& store)
{
    std::set<int> ids;
    for (const COMColorInfo& color : store.getSpotColorList()) {
        check(color.getColorID() > 0 && ids.insert(color.getColorID()).second, "IDs are positive and unique");
        check(!isBuiltInColor(color.getColorID()) || !isReservedColorantName(color.getColorName()),
              "the built-in colours print on no process plate");
        const COMSeparationColor separation = store.getSeparationColor({.colorID = color.getColorID()});
        const bool isLab = separation.colorMode == ColorMode::Lab;
        check(isLab || separation.colorMode == ColorMode::RGB || separation.colorMode == ColorMode::CMYK,
              "the mode is known");
        // NaN fails either range, since comparisons with it are false.
        for (const float value : separation.components)
            check(isLab ? value >= LAB_AB_MIN && value <= LAB_AB_MAX : value >= 0 && value <= 1, "components fit");
    }
    check(ids.contains(COLOR_ID_CLEAR) && ids.contains(COLOR_ID_WHITE), "the built-in colours are there");
}

void checkPreferences(const COMEnvironment& store)
{
    check(store.getResolution() >= MIN_RESOLUTION && store.getResolution() <= MAX_RESOLUTION, "the resolution fits");
    for (const RGBColor& color :
         {store.getRangeLineColor(), store.getInsideColor(), store.getOutsideColor(), store.getOutlineColor()})
        check(color.r >= 0, "marks have a colour of the palette");
}

void checkRoundTrip(COMEnvironment& store)
{
    // Setting the value it already has makes the store save without altering what is compared
    // below.
    if (!store.setResolution(store.getResolution()))
        return;
    COMEnvironment next;
    next.initialize();
    check(next.getSpotColorList() == store.getSpotColorList() &&
              next.getEnvironmentSetting() == store.getEnvironmentSetting(),
          "what was saved is read back");
}

/// True when the store took the file for sound.
bool startOn(const std::string& input)
{
    // A backup from an earlier seed could otherwise pass for this seed's.
    std::filesystem::remove(BACKUP_FILE);
    writeFile(SETTINGS_FILE, input);

    COMEnvironment store;
    store.initialize();
    // Accepted means that starting left the file byte for byte as it was. This is read before
    // checkRoundTrip, which may write the file again.
    const bool accepted = readFile(SETTINGS_FILE) == input;
    check(accepted || readFile(BACKUP_FILE) == input, "the user's file is never lost");
    checkColors(store);
    checkPreferences(store);
    checkRoundTrip(store);
    return accepted;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before makeSoundFile, which starts the first store and reads its file from
    // CONFIG_FOLDER.
    setenv("XDG_CONFIG_HOME", CONFIG_FOLDER.c_str(), true);
    const std::string sound = makeSoundFile();
    // A fresh Mutator over the same sound text makes an input depend on its seed alone, so one
    // seed can be repeated by itself.
    return trySeeds({argv, argv + argc}, [&](unsigned seed) { return startOn(Mutator(seed).mutate(sound)); });
}
