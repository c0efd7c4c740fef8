// Opening, drawing and saving.

#include "command.h"
#include "pageeditor.h"
#include "pdfchecks.h"
#include "pdffixture.h"
#include "plates.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/resource.h>

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace host::pdf;
using namespace host::calls;
using testing::ElementsAre;
using testing::HasSubstr;

// Drives a Document from opening through editing to saving with small PDFs built in code, and
// judges the outcome by thrown errors, drawn pixels, page content and the qpdf tool. Edits go
// through a PageEditor, either on a Document the test holds or through editEveryPage, which hands
// back the path of a saved copy. Checks on a saved file read it anew, so they cover the writing as
// well as the edit. Some also count the entries of the file's folder to find leftovers, which
// needs a scratch file to have a folder to itself.
constexpr char SQUARE[] = "1 0 0 rg 100 100 200 200 re f";

// The name is the same at every call, so callers that keep several results at once rely on
// scratchFile giving a separate path each time.
Path fileWith(std::string_view bytes)
{
    const Path file = scratchFile("file.pdf");
    writeFile(file, bytes);
    return file;
}

TEST(Opening, TellsWhyItFails)
{
    using enum OpenError::Reason;
    // The reasons rise with how far opening gets: no bytes to read, bytes without a PDF header, a
    // header with no usable pages behind it, and a sound file that lacks only its password.
    const std::pair<Path, OpenError::Reason> cases[] = {
        {scratchFile("missing.pdf"), Unreadable},
        {scratchFolder(), Unreadable},
        {fileWith(""), NotPdf},
        {fileWith("Dear printer,"), NotPdf},
        {fileWith("%PDF-1.4\n1 0 obj <<"), BeyondRepair},
        {PdfFixture().write(), BeyondRepair},
        {encrypted(makeOnePagePdf(SQUARE), "secret", "all"), NeedsPassword},
    };
    // The braces in Document{file} matter: with parentheses the statement would declare a new
    // variable called file and open nothing. The capture gives the structured binding a plain
    // name, since not every compiler lets a lambda capture one directly.
    for (const auto& [file, reason] : cases)
        EXPECT_THAT([&file = file] { Document{file}; },
                    testing::Throws<OpenError>(testing::Property(&OpenError::reason, reason)))
            << file;
}

TEST(Opening, RepairsQuietlyAndKeepsEditsMadeAfterwards)
{
    std::string bytes = readFile(makeOnePagePdf(SQUARE));
    // The file records its objects by byte offset. The inserted line is 27 bytes long, so those
    // offsets now point 27 bytes short and the file can only be opened by repair.
    bytes.insert(bytes.find("\n1 0 obj"), "\n% this shifts every object");

    // The capture spans opening, editing and saving, so a warning from any of the three fails the
    // test.
    testing::internal::CaptureStderr();
    const Path saved = editEveryPage(fileWith(bytes), [](PageEditor& page) { page.coverEverything(); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(passesQpdfCheck(saved));
    EXPECT_THAT(markedContentTags(saved), ElementsAre(COVER_TAG));
}

TEST(Opening, CopesWithAPageTreeThatLies)
{
    const std::string sound = readFile(makePdf({{SQUARE}, {SQUARE}}));
    // Each call starts from the sound bytes again, so the lies do not add up. The text looked for
    // must occur in them, otherwise replace throws out_of_range.
    const auto withReplaced = [&](const std::string& from, const std::string& to) {
        return fileWith(std::string(sound).replace(sound.find(from), from.size(), to));
    };
    // The page count has to come from the pages that are there, so a count that is one too high
    // and one near the limit of an int both give 2.
    for (const char* count : {"/Count 3", "/Count 2000000000"})
        EXPECT_EQ(Document(withReplaced("/Count 2", count)).pageCount(), 2) << count;

    EXPECT_THROW(Document(withReplaced("/Kids [", "/Kids [2 0 R ")), OpenError);

    // The literal only supplies a length: 12 characters and its terminator make 13, which takes in
    // the separator after the first reference. Dropping the 7 characters of "/Kids [" leaves the
    // bare reference, so "/Kids [6 0 R " becomes "/Kids [6 0 R 6 0 R " and the first page is
    // listed twice.
    const std::string firstKid = sound.substr(sound.find("/Kids ["), std::size("/Kids [6 0 R"));
    const Document repeated(withReplaced("/Count 2 " + firstKid, "/Count 3 " + firstKid + firstKid.substr(7)));
    EXPECT_THROW(PageEditor(repeated, 1), HostError) << "its edits would show on the first page too";
    // Index 2 is the other page, which is listed once, so it can still be edited in the same
    // document.
    EXPECT_NO_THROW(PageEditor(repeated, 2));
}

TEST(Annotations, OnlyThoseThatShowAndAreNoLinksAreFound)
{
    // LAYER is a placeholder that the loop replaces with a reference to a layer that is switched
    // off. Flag 2 hides an annotation and flag 32 keeps it out of the view, so neither may be
    // found.
    const struct
    {
        const char* annotation;
        bool isFound;
    } cases[] = {
        {"/Subtype/Text", true},
        {"/Subtype/Stamp", true},
        {"/Subtype/Widget/FT/Tx", true},
        {"/Subtype/Highlight/QuadPoints[100 400 300 400 100 200 300 200]/C[1 1 0]", true},
        {"/Subtype/Link", false},
        {"/Subtype/Link/Border[0 0 2]/C[0 0 1]", false},
        {"/Subtype/Popup", false},
        {"/Subtype/Text/F 2", false},
        {"/Subtype/Stamp/F 32", false},
        {"/Subtype/Widget/FT/Tx/OC LAYER", false},
    };
    for (const auto& [annotation, isFound] : cases) {
        PdfFixture pdf;
        const std::string layer = pdf.addObject("<</Type/OCG/Name(Off)>>");
        pdf.addCatalogEntries("/OCProperties<</OCGs[" + layer + "]/D<</OFF[" + layer + "]>>>>");
        // The corners are given upper right first. The annotation must still be found in the area
        // from 100 to 300 across and 200 to 400 up, so (200, 300) is its middle and (350, 300)
        // lies 50 to the right of it.
        std::string entries = std::string(annotation) + "/Rect[300 400 100 200]";
        // The size of the literal counts its terminator, so one is taken off to replace just the
        // five letters.
        if (const std::size_t at = entries.find("LAYER"); at != std::string::npos)
            entries.replace(at, std::size("LAYER") - 1, layer);
        pdf.addPage({.entries = "/Annots[<<" + entries + ">>]"});
        const Document document(pdf.write());
        EXPECT_EQ(document.hasAnnotationAt(0, {200, 300}), isFound) << annotation;
        EXPECT_FALSE(document.hasAnnotationAt(0, {350, 300})) << annotation;
    }
}

TEST(Drawing, UsesUnrotatedPageSpaceAndShowsAnnotationsInTheViewOnly)
{
    // The page carries awkward but legal values: a media box with swapped corners, a crop box
    // larger than it and a negative rotation. The crop box is cut to the media box, which gives
    // 100 200 500 600, and -90 becomes 270.
    PdfFixture pdf;
    const std::string blue = pdf.addStream("/Subtype/Form/BBox[0 0 1 1]", "0 0 1 rg 0 0 1 1 re f");
    pdf.addPage({.content = "1 0 0 rg 100 200 200 100 re f",
                 .mediaBox = "500 600 100 200",
                 .cropBox = "0 0 500 9999",
                 .rotate = -90,
                 .entries = "/UserUnit 2/Annots[<</Subtype/Stamp/Rect[300 400 500 600]/AP<</N " + blue +
                            ">>>> <</Subtype/Link/F 2/Rect[100 200 200 300]>>]"});
    Document document(pdf.write());
    const PageGeometry geometry = document.geometry(0);
    EXPECT_EQ(geometry.cropBox, (Rect{100, 200, 500, 600}));
    EXPECT_EQ(geometry.rotation, 270);
    EXPECT_EQ(geometry.userUnit, 2);
    EXPECT_TRUE(document.hasAnnotationAt(0, {400, 500}));
    EXPECT_FALSE(document.hasAnnotationAt(0, {150, 250}));

    constexpr int SIZE = 4;
    const auto view = drawPage(document, 0, SIZE);
    // A pixel is four bytes in the order blue, green, red, alpha, and row 0 is the top. The page
    // is 400 units wide, so one pixel covers 100 units. Pixel (1, 3) spans 200 to 300 both ways
    // and falls in the red area. Pixel (3, 0) falls in the blue stamp. A view turned by the
    // rotation would have them elsewhere.
    const auto inView = [&](int x, int y) { return std::span(view).subspan((y * SIZE + x) * 4, 4); };
    EXPECT_THAT(inView(1, 3), ElementsAre(0, 0, 255, 255));
    EXPECT_THAT(inView(3, 0), ElementsAre(255, 0, 0, 255));

    // Four pixels of three bytes take 12 bytes. The row is 16 long, so drawing must step by the
    // given row size and not by the width.
    constexpr std::size_t ROW = 16;
    std::vector<std::uint8_t> bitmap(ROW * SIZE);
    // The matrix takes x 100 to 0 and 500 to 4, and y 600 to 0 and 200 to 4, so the bitmap covers
    // the same area as the view, top row first.
    PDPageDrawContents(PageEditor(document).page(), toFixed(Matrix{0.01, 0, 0, -0.01, -1, 6}),
                       {SIZE, SIZE, ROW, bitmap.data()});
    const auto inBitmap = [&](int x, int y) { return std::span(bitmap).subspan(y * ROW + x * 3, 3); };
    EXPECT_THAT(inBitmap(0, 3), ElementsAre(0, testing::Lt(16), 255));
    // This is the pixel that showed the stamp in the view. White here proves that drawing page
    // contents leaves annotations out.
    EXPECT_THAT(inBitmap(3, 0), ElementsAre(255, 255, 255));
}

TEST(Drawing, PutsAPictureOnTheNearestPixels)
{
    // The picture is one black sample stretched from x 0.75 to 2.25. Rounded to whole pixels it
    // runs from 1 to 2, so just the middle pixel turns black. Without rounding, its neighbours
    // would be a quarter covered and come out grey.
    Document document(makeOnePagePdf("1.5 0 0 1 0.75 0 cm BI /W 1 /H 1 /BPC 8 /CS /G /F /AHx ID 00> EI"));
    std::array<std::uint8_t, 9> row{};
    PDPageDrawContents(PageEditor(document).page(), toFixed(Matrix{}), {3, 1, row.size(), row.data()});
    EXPECT_THAT(row, ElementsAre(255, 255, 255, 0, 0, 0, 255, 255, 255));
}

TEST(Drawing, ComesToAnEndOfDashesOnAnEnormousCurve)
{
    // A dash and its gap take 6 units, so the first line alone, about 100,000,000,000 units long,
    // would need some 17 billion dashes. Drawing has to return without walking through them all.
    Document document(makeOnePagePdf("[3 3] 0 d 1 0 0 1 -99999999999. 0 cm 0 0 m 99999999999. 0 l 99999999999. 9 "
                                     "999999999999. 9 0 999999999999. c S"));
    EXPECT_NO_THROW(drawPage(document, 0, 10));
}

TEST(Drawing, ShowsWhatLiesBeneathASeeThroughPaintInATextClip)
{
    // Red at half strength over black, where the letters clip it. A blend mode among the resources has the page
    // composited.
    const FixturePage page{.content = "0 0 600 800 re f BT /F1 400 Tf 7 Tr 9 90 Td (MW) Tj ET /Half gs 1 0 0 rg 0 0 "
                                      "600 800 re f",
                           .resources = "/ExtGState << /Half << /ca 0.5 >> /Blend << /BM /Multiply >> >>"};
    Document document(makePdf({page}));
    constexpr int SIZE = 64;
    const std::vector<std::uint8_t> pixels = drawPage(document, 0, SIZE);
    const auto at = [&](int x, int y) {
        const auto pixel = pixels.begin() + (y * SIZE + x) * 4;
        return std::vector<int>(pixel, pixel + 3);
    };
    // The first pixel lies inside a letter: half of 255 is about 128 in the red byte, which comes
    // third. The second lies outside the letters, where the clip leaves the black untouched.
    EXPECT_THAT(at(31, 48), ElementsAre(0, 0, testing::AllOf(testing::Gt(120), testing::Lt(136))));
    EXPECT_THAT(at(40, 30), ElementsAre(0, 0, 0));
}

TEST(Saving, WorksForAFileThatHadPagesTakenOut)
{
    PdfFixture fixture;
    fixture.addPage({.content = SQUARE});
    // The named destination points to the second page. That page is left out of the extract below,
    // while the catalog that names it comes from the packed file, so the reference loses its
    // target.
    fixture.addCatalogEntries("/Dests << /Gone [" + fixture.addPage({}) + " /Fit] >>");
    const Path packed = scratchFile("packed.pdf");
    const Path extract = scratchFile("extract.pdf");
    // Objects are packed into object streams first, so the extract is made from a file whose
    // objects do not stand singly.
    outputOf({"qpdf", "--object-streams=generate", fixture.write(), packed});
    outputOf({"qpdf", packed, "--pages", ".", "1", "--", extract});

    // An empty container paints nothing, so the page counts as edited and yet must look the same
    // before and after.
    const Path saved = editEveryPage(extract, [](PageEditor& page) { page.addEmptyContainer(); });
    EXPECT_TRUE(passesQpdfCheck(saved));
    EXPECT_TRUE(drawsTheSame(extract, saved));
}

TEST(Saving, OntoTheOpenFileLetsEditingAndUndoGoOn)
{
    const Path file = makeOnePagePdf(SQUARE);
    const std::string opened = readFile(file);
    const Path link = scratchFile("link.pdf");
    fs::create_symlink(file, link);
    // Access for the owner alone differs from what a new file usually gets, so a save that puts a
    // new file in place has to carry the permissions over.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    Document document(link);
    PageEditor page(document);

    // The second round works on a document whose file has already been replaced twice, which shows
    // that saving does not cut it off from its source.
    for (int round = 0; round < 2; ++round) {
        page.coverEverything();
        page.removeCovers();
        EXPECT_FALSE(document.isModified()) << "what came and went is no change";

        page.coverEverything();
        EXPECT_TRUE(document.isModified());
        // Saving goes through the link, yet the next checks read the file it points to. Replacing
        // the link itself would leave that file unchanged.
        document.save(link);
        EXPECT_FALSE(document.isModified());
        EXPECT_TRUE(passesQpdfCheck(file));
        EXPECT_THAT(Plates(file).spotInks(), ElementsAre(COVER_INK));

        page.removeCovers();
        document.save(link);
        // Once the covers are gone, saving must give back the opened bytes exactly and not just an
        // equal page.
        EXPECT_EQ(readFile(file), opened);
    }
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST(Saving, ThatFailsSaysSoAndLeavesNothingBehind)
{
    Document document(makeOnePagePdf(SQUARE));
    PageEditor(document).coverEverything();
    const Path folder = scratchFolder();
    // The two targets fail for different reasons: a folder already has the first name, and the
    // second lies in a folder that does not exist.
    fs::create_directory(folder / "taken");

    for (const Path& target : {folder / "taken", folder / "missing" / "saved.pdf"})
        EXPECT_THAT([&] { document.save(target); }, testing::ThrowsMessage<HostError>(HasSubstr("could not be saved")));
    EXPECT_TRUE(document.isModified());
    // The one entry is the folder made above, so no temporary file has stayed behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST(Saving, ThatFailsWhileWritingLeavesTheOldFileWhole)
{
    const Path file = makeOnePagePdf(SQUARE);
    const std::string opened = readFile(file);
    Document document(file);
    PageEditor(document).coverEverything();

    // A limit on the size of files makes the write fail after the temporary file has been begun, as a full disk
    // would.
    rlimit unlimited{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write returns an error that save can report.
    const auto ignoreSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = unlimited;
    // Half the size of the opened file lets the write start but not finish. Only the soft limit is
    // lowered, since a lowered hard limit could not be raised again without privileges.
    tight.rlim_cur = opened.size() / 2;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    EXPECT_THAT([&] { document.save(file); }, testing::ThrowsMessage<HostError>(HasSubstr("could not be saved")));
    // The limit holds for the whole process, so it has to go back up before any further file is
    // written.
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, ignoreSignal);

    EXPECT_EQ(readFile(file), opened);
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
    EXPECT_TRUE(document.isModified());
    // The failed attempt must not use up the change: the same document saves it once there is
    // room.
    document.save(file);
    EXPECT_THAT(Plates(file).spotInks(), ElementsAre(COVER_INK));
}

TEST(Saving, FollowsAChainOfReferencesOfAnyLength)
{
    PdfFixture pdf;
    std::string next = pdf.addObject("(the far end)");
    // Each object refers to the one before it, so the chain is 200,000 references deep. A save
    // that called itself for each link would run out of stack. The text at the far end can be
    // reached only through the whole chain.
    for (int count = 0; count < 200'000; ++count)
        next = pdf.addObject("<</Next " + next + ">>");
    pdf.addCatalogEntries("/Chain " + next);
    pdf.addPage({SQUARE});

    const Path saved = editEveryPage(pdf.write(), [](PageEditor& page) { page.coverEverything(); });
    EXPECT_NE(readFile(saved).find("(the far end)"), std::string::npos);
}

TEST(Saving, KeepsEncryptionAndPermissions)
{
    const Path plain = makeOnePagePdf(SQUARE);
    // Leave to annotate or to rearrange pages does not include leave to edit, so both cases report
    // none of the permissions.
    const std::pair<Path, std::uint32_t> cases[] = {
        {plain, PERMISSION_EDIT | PERMISSION_EDIT_CONTENT},
        {encrypted(plain, "", "all"), PERMISSION_EDIT | PERMISSION_EDIT_CONTENT},
        {encrypted(plain, "", "annotate"), 0},
        {encrypted(plain, "", "assembly"), 0},
    };
    for (const auto& [file, permissions] : cases)
        EXPECT_EQ(PDDocGetPermissions(Document(file).handle()), permissions)
            << outputOf({"qpdf", "--show-encryption", file});

    const Path source = encrypted(makeOnePagePdf(SQUARE), "", "all");
    const Path saved = editEveryPage(source, [](PageEditor& page) { page.coverEverything(); });
    EXPECT_TRUE(passesQpdfCheck(saved));
    // Comparing the full reports covers the encryption method and every permission at once. The
    // overlap below then shows that the content can still be read and drawn.
    EXPECT_EQ(outputOf({"qpdf", "--show-encryption", saved}), outputOf({"qpdf", "--show-encryption", source}));
    EXPECT_GT(Plates(saved).overlap(COVER_INK, rectangle(100, 100, 300, 300)), 0.97);
}

TEST(Saving, KeepsTheRestOfTheDocumentAndRaisesAnOldVersion)
{
    PdfFixture pdf;
    const std::string field =
        pdf.addObject("<</Type/Annot/Subtype/Widget/FT/Tx/T(Customer)/V(Ada)/Rect[9 700 99 720]>>");
    const std::string layer = pdf.addObject("<</Type/OCG/Name(Proof)>>");
    pdf.addCatalogEntries("/Metadata " + pdf.addStream("/Type/Metadata/Subtype/XML", "<kept/>") +
                          "/Lang(fi)/Nameless[/ 1]/AcroForm<</Fields[" + field + "]>>/OCProperties<</OCGs[" + layer +
                          "]/D<</ON[" + layer + "]>>>>/Outlines " +
                          pdf.addObject("<</Count 1/First " + pdf.addObject("<</Title(Chapter one)>>") + ">>") +
                          "/MarkInfo<</Marked true>>/StructTreeRoot<</K<</S/P/K 0>>>>");
    pdf.addPage({.content = "/P <</MCID 0>> BDC " + std::string(SQUARE) + " EMC",
                 .entries = "/TrimBox[9 9 591.25 791]/StructParents 0/Annots[<</Subtype/Text/Rect[0 0 9 9]>> " + field +
                            " <</Subtype/Link/Rect[9 9 99 99]/A<</S/URI/URI(urn:kept)>>>>]"});
    // The new header is as long as the 8 bytes it replaces, so the offsets stay right and the file
    // needs no repair. Saving then has to raise the version to 1.3.
    const Path source = fileWith(pdf.bytes().replace(0, 8, "%PDF-1.1"));

    const Path edited = editEveryPage(source, [](PageEditor& page) { page.coverEverything(); });
    const std::string saved = readFile(edited);
    for (const char* kept : {"%PDF-1.3", "<kept/>", "/Lang (fi)", "591.25", "/Subtype /Text", "[ / 1 ]", "(Customer)",
                             "(Ada)", "(Proof)", "(Chapter one)", "/StructTreeRoot", "/StructParents 0", "(urn:kept)"})
        EXPECT_THAT(saved, HasSubstr(kept));
    // The structure tree refers to this number, so losing it from the content would cut the square
    // off from its paragraph.
    EXPECT_THAT(contentOf(edited), HasSubstr("/MCID 0"));
    EXPECT_THAT(saved, testing::Not(HasSubstr("/AP"))) << "drawing makes up an appearance, which is not the file's";
}

} // namespace
} // namespace test
