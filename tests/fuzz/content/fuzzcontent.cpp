// fuzz-content FIRST_SEED COUNT
//
// Each seed makes a page of random content, damages it or the file around it, and has the host read, cover, draw,
// save and reopen it. The host may refuse; what it accepts must come back as it was. A file that fails,
// crashes or hangs is left in the current folder.

#include "dice.h"
#include "pageeditor.h"
#include "pdffixture.h"
#include "seeds.h"

#include <unistd.h>

namespace {

using namespace host::calls;
using namespace test;
using host::pdf::Document;

constexpr int DRAWING_SIZE = 64;
// Each call to alarm replaces the time left from the seed before, so this limits one file and not
// the whole run. By default the signal ends the process, before the file can be removed.
constexpr unsigned SECONDS_FOR_A_FILE = 120;

// clang-format off
const std::vector<std::string> ANYWHERE = {
    "/P <</MCID 1>> BDC", "/OC /Layer BDC", "/Span BMC", "EMC", "EMC", "/Tag /Layer DP", "BX 1 new EX",
    "9 w 1 J 2 j 4 M", "[30 12] 2 d", "1 0 0 rg", ".2 .4 0 .1 K", "/Spot cs .5 scn", "/Pattern CS /Tile SCN",
    "/Perceptual ri 2 i", "/Half gs", "/Mask gs", "/F1 40 Tf 44 TL", "/T3 30 Tf", "/Wide 25 Tf", "1 Tr",
    "0 Tr 80 Tz 3 Ts",
};

// Phrases are picked one by one, so q and Q, like BMC and EMC, need not pair up. The names used
// here and in the other lists, such as /Loop, /Ramp and /Spot, have to match the resources that
// makeFile writes.
const std::vector<std::string> OUTSIDE_TEXT = {
    "q", "q", "Q", "Q", ".9 .1 -.1 .9 30 20 cm", "1 0 0 1 15 -5 cm", "50 50 400 500 re W n",
    "0 G 10 10 m 590 90 l 300 790 l W* S", "100 100 200 150 re f",
    "20 30 m 200 400 300 0 500 300 c 90 90 400 9 v b*",
    "BT /F1 400 Tf 7 Tr 9 90 Td (MW) Tj ET 0 Tr /F1 30 Tf", "q 99 0 0 99 300 300 cm /Im1 Do Q", "/Loop Do", "/Ramp sh",
    "q 80 0 0 80 9 9 cm BI /W 2 /H 1 /BPC 8 /CS /Spot /F /AHx ID 40f0> EI Q",
};

// Showing text needs an open text object, which makePhrase puts around these; repeatAt may also
// insert one without it.
const std::vector<std::string> INSIDE_TEXT = {
    "(Line one) Tj", "[(Ke) 80 (rned)] TJ", "(next) '", "2 1 (a bc) \"", "15 -40 TD", "0 1 -1 0 300 200 Tm",
};
// clang-format on

const std::vector<std::string> EXTREME_NUMBERS = {
    "0",
    "-1",
    "32768",
    "-2147483649",
    "99999999999999999999",
    "300000000000000000000000000000000000000.",
    ".000000000000000000000000000000000001",
    "--1",
    "1.2.3",
    "1e999",
};

// Takes all its choices from the dice, so a seed stands for one file only as long as the lists and
// the order of the draws stay the same.
class Mutator : public Dice
{
public:
    using Dice::Dice;

    std::string makeContent()
    {
        // Sets a font first, so text that comes before any other Tf still has one. With a count of
        // 0 this line is the whole content.
        std::string content = "/F1 30 Tf\n";
        for (std::size_t count = below(60); count > 0; --count)
            content += makePhrase() + '\n';
        return content;
    }

    void damage(std::string& text)
    {
        // Damages one to three places. The position is drawn anew each time because the length
        // changes, and the loop stops when an erasure has emptied the text, as there is no
        // position left to draw.
        for (std::size_t count = 1 + below(3); count > 0 && !text.empty(); --count)
            damageAt(text, below(text.size()));
    }

private:
    std::string makePhrase()
    {
        // Five phrases in six are a single entry; the sixth is a text object with up to 11 entries
        // inside.
        if (below(6) > 0)
            return below(2) ? oneOf(ANYWHERE) : oneOf(OUTSIDE_TEXT);
        std::string text = "BT 90 400 Td\n";
        for (std::size_t count = below(12); count > 0; --count)
            text.append(below(2) ? oneOf(ANYWHERE) : oneOf(INSIDE_TEXT)).push_back('\n');
        return text + "ET";
    }

    void damageAt(std::string& text, std::size_t at)
    {
        // Three of the six values fall to the default, so half of the damage goes to numbers.
        switch (below(6)) {
        case 0:
            text[at] = static_cast<char>(below(256));
            break;
        case 1:
            text.erase(at, below(20));
            break;
        case 2:
            // Repeats at the end of the current line, or at the end of the text when no line break
            // follows.
            repeatAt(text, std::min(text.find('\n', at), text.size()));
            break;
        default:
            // Replaces the first run of digits and points at or after the position, and does
            // nothing when no digit follows. A sign or a leading point stays in place: in "-.1"
            // only the 1 goes, so 32768 makes it "-.32768".
            if (const std::size_t start = text.find_first_of("0123456789", at); start != text.npos)
                text.replace(start, text.find_first_not_of("0123456789.", start) - start, oneOf(EXTREME_NUMBERS));
        }
    }

    void repeatAt(std::string& text, std::size_t at)
    {
        // The phrase is chosen once and then inserted up to 299 times, which can pile up the same
        // unclosed q or BMC.
        const std::string phrase = '\n' + (below(4) ? makePhrase() : oneOf(INSIDE_TEXT));
        for (std::size_t count = below(300); count > 0; --count)
            text.insert(at, phrase);
    }
};

/// The form, the pattern and the Type 3 font each reach themselves through the page's resources.
std::string makeFile(const std::string& content, bool isCompositedInRgb)
{
    const std::string ramp = "<</FunctionType 2/N 1/Domain[0 1]/C0[1 1 1]/C1[0 .5 1]>>";
    PdfFixture pdf;
    // Serves twice, as the form that "/Loop Do" draws and as the group of the soft mask in /Mask,
    // so the loop is also entered through a graphics state.
    const std::string loop = pdf.addStream("/Subtype/Form/BBox[0 0 300 300]/Group<</S/Transparency/CS/DeviceGray>>",
                                           ".8 g 0 0 200 200 re f /Loop Do");
    const std::string tile = pdf.addStream("/PatternType 1/PaintType 1/TilingType 1/BBox[0 0 90 90]/XStep 90/YStep 90",
                                           "0 0 40 40 re f /Pattern cs /Tile scn");
    const std::string glyph = pdf.addStream("", "600 0 d0 0 0 500 700 re f /T3 1 Tf");
    const std::string layer = pdf.addObject("<</Type/OCG/Name(Layer)>>");
    // The default configuration is empty and turns nothing off, so content on /Layer is visible.
    pdf.addCatalogEntries("/OCProperties<</OCGs[" + layer + "]/D<<>>>>");

    FixturePage page{content};
    if (isCompositedInRgb)
        page.entries = "/Group<</S/Transparency/CS/DeviceRGB>>";
    // The Type 3 font has a glyph for code 101 alone, the letter e. In /Wide two bytes make one
    // code: "ne" is 28261 and falls in the range 9 to 30000 with width 700, while "xt" is 30836
    // and gets the default width.
    page.fonts = "/T3<</Type/Font/Subtype/Type3/FontBBox[0 0 500 700]/FontMatrix[.001 0 0 .001 0 0]/FirstChar 101"
                 "/LastChar 101/Widths[600]/Encoding<</Differences[101/e]>>/CharProcs<</e " +
                 glyph +
                 ">>>>"
                 "/Wide<</Type/Font/Subtype/Type0/BaseFont/Helvetica/Encoding/Identity-V/DescendantFonts[<<"
                 "/Subtype/CIDFontType2/BaseFont/Helvetica/W[1[500.5 600] 9 30000 700]/FontDescriptor<</Flags 4>>"
                 "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>>>]>>";
    page.xObjects = "/Loop " + loop;
    page.resources = "/ExtGState<</Half<</ca .5/LW 3/D[[9 9]0]>>/Mask<</SMask<</S/Luminosity/G " + loop +
                     ">>>>>>"
                     "/ColorSpace<</Spot[/Separation/Gold/DeviceRGB" +
                     ramp + "]>>/Pattern<</Tile " + tile +
                     ">>"
                     "/Shading<</Ramp<</ShadingType 2/ColorSpace/DeviceRGB/Coords[0 0 600 0]/Function" +
                     ramp +
                     ">>>>"
                     "/Properties<</Layer " +
                     layer + ">>";
    pdf.addPage(page);
    return pdf.bytes();
}

/// The kinds, nesting and clips of the elements. Each is hit-tested on the way.
std::string structureOf(PDEContent content)
{
    std::string structure;
    for (int index = 0; index < PDEContentGetNumElems(content); ++index) {
        const PDEElement element = PDEContentGetElem(content, index);
        const ASFixedRect box = PDEElementGetBBox(element);
        // Halves each edge before adding, because the sum of two large fixed-point numbers could
        // leave the 32-bit range. The answer is not used; the hit test only has to get through.
        PDEElementIsAtPoint(element, {box.left / 2 + box.right / 2, box.bottom / 2 + box.top / 2});

        const ElementType type = PDEObjectGetType(element);
        const PDEClip clip = PDEElementGetClip(element);
        const std::string entry =
            std::to_string(static_cast<int>(type)) + '/' + std::to_string(clip ? PDEClipGetNumElems(clip) : 0) + ' ';
        // Neighbouring texts with the same number of clips count once, so three unclipped ones in
        // a row leave a single entry, while a different number of clips starts a new one.
        if (type == ElementType::Container)
            structure += "( " + structureOf(PDEContainerGetContent(element)) + ") ";
        else if (type != ElementType::Text || !structure.ends_with(entry))
            structure += entry; // a text may come back in pieces
    }
    return structure;
}

/// Soft edges may differ, most of all those of a text clip that is set more than once.
bool lookAlike(const std::vector<std::uint8_t>& first, const std::vector<std::uint8_t>& second)
{
    constexpr int TOLERATED_LEVELS = 120;
    std::size_t differing = 0;
    // Walks both drawings by the length of the first, so they must be drawn at the same size.
    for (std::size_t i = 0; i < first.size(); ++i)
        differing += std::abs(first[i] - second[i]) > TOLERATED_LEVELS;
    // Allows one value in 200 to differ: 5 of 1000 pass, 6 do not.
    return differing <= first.size() / 200;
}

/// False when the host refuses the file or the page.
bool tryFile(const Path& file, const Path& saved, bool isSound)
{
    // Declared outside the try block because they are needed after it, and in this order so that
    // the page is destroyed before the document it belongs to.
    std::optional<Document> document;
    std::optional<PageEditor> page;
    std::vector<std::uint8_t> drawing;
    try {
        drawing = drawPage(document.emplace(file), 0, DRAWING_SIZE);
        page.emplace(*document);
    } catch (const HostError&) {
        return false;
    }
    // Taken before the covers are added, since it is compared with the reopened page once its
    // covers are off.
    const std::string structure = structureOf(page->content());
    const int covers = page->coverEverything();
    // The result is dropped: the covered page only has to be drawn without failing.
    drawPage(*document, 0, DRAWING_SIZE);
    try {
        document->save(saved);
    } catch (const HostError&) {
        // A damaged file may be refused here as well, but an undamaged one that was opened must
        // also be saved.
        check(!isSound, "a sound file can be saved");
        return false;
    }

    // Stands outside any try block, so a HostError about a file the host has just written counts
    // as a failure and not as a refusal.
    Document reopened(saved);
    PageEditor again(reopened);
    // Removing the covers has to come first, because the two checks below expect the page without
    // them.
    check(again.removeCovers() == covers, "every cover is found again");
    check(structureOf(again.content()) == structure, "the elements come back as they were");
    check(!isSound || lookAlike(drawPage(reopened, 0, DRAWING_SIZE), drawing), "the page draws as it did");
    return true;
}

bool trySeed(unsigned seed, const Path& saved)
{
    enum Damage
    {
        NONE,
        TO_CONTENT,
        TO_FILE,
        KINDS
    };
    Mutator mutator(seed);
    const std::size_t damage = mutator.below(KINDS);
    std::string content = mutator.makeContent();
    if (damage == TO_CONTENT)
        mutator.damage(content);
    // Every other page is composited in RGB, where each cover is written in a group of its own.
    std::string bytes = makeFile(content, seed % 2 != 0);
    if (damage == TO_FILE)
        mutator.damage(bytes);

    const Path evidence = "fuzz-content-" + std::to_string(seed) + ".pdf";
    // Written before the host touches it and removed only after tryFile has returned. A failed
    // check that throws, a crash or the alarm skips the removal, and the file stays under the
    // number of its seed.
    writeFile(evidence, bytes);
    alarm(SECONDS_FOR_A_FILE);
    const bool isAccepted = tryFile(evidence, saved, damage == NONE);
    std::filesystem::remove(evidence);
    return isAccepted;
}

} // namespace

int main(int argc, char** argv)
{
    const Path saved = scratchFile("saved.pdf");
    return trySeeds({argv, argv + argc}, [&](unsigned seed) { return trySeed(seed, saved); });
}
