// quorvane-corpus-check FOLDER [GoogleTest options]
//
// Tries the host on the real files in FOLDER/sound, FOLDER/damaged and FOLDER/protected, one test for each.
// The suites whose names end in Tools go through the real window and the plug-in, and need a display.

#include "pageeditor.h"
#include "pdfchecks.h"
#include "protection.h"
#include "toolchecks.h"

#include <iostream>
#include <set>

namespace {

using host::pdf::Document;
using host::pdf::OpenError;
using namespace test;

constexpr int DRAWING_SIZE = 200;

// Two round trips on a healthy file: a change that draws nothing, then covers put on and taken
// off. Each result has to satisfy qpdf, and the picture has to match the original wherever no
// cover remains.
void checkSound(const Path& file)
{
    const Path rewritten = editEveryPage(file, [](PageEditor& page) { page.addEmptyContainer(); });
    EXPECT_TRUE(passesQpdfCheck(rewritten));
    EXPECT_TRUE(drawsTheSame(file, rewritten));

    int covers = 0;
    const Path covered = editEveryPage(file, [&](PageEditor& page) { covers += page.coverEverything(); });
    // Works on the saved file, so the covers have to be recognised from what was written there.
    // Five covers added and five removed bring the count back to 0; one missed leaves 1.
    const Path uncovered = editEveryPage(covered, [&](PageEditor& page) { covers -= page.removeCovers(); });
    EXPECT_EQ(covers, 0) << "covers were lost or gained";
    EXPECT_TRUE(passesQpdfCheck(covered));
    EXPECT_TRUE(passesQpdfCheck(uncovered));
    EXPECT_TRUE(drawsTheSame(file, uncovered));
}

void report(const HostError& refusal)
{
    EXPECT_TRUE(std::string_view(refusal.what()).ends_with('.')) << "not a sentence";
    std::cout << "refused: " << refusal.what() << '\n';
}

// A damaged file may be refused, on opening or page by page, as long as the refusal ends like a
// sentence. A file that opens has to be saved and opened again with the same number of pages.
void checkDamaged(const Path& file)
{
    // Optional so that it can be constructed inside the try block and still be used after it.
    std::optional<Document> document;
    try {
        document.emplace(file);
    } catch (const OpenError& refusal) {
        return report(refusal);
    }
    for (int number = 0; number < document->pageCount(); ++number) {
        try {
            PageEditor(*document, number).coverEverything();
        } catch (const HostError& refusal) {
            report(refusal);
        }
        drawPage(*document, number, DRAWING_SIZE);
    }
    const Path saved = scratchFile("repaired.pdf");
    document->save(saved);
    EXPECT_EQ(Document(saved).pageCount(), document->pageCount());
}

void checkProtected(const Path& file)
{
    try {
        const Document document(file);
        ASSERT_FALSE(needsPassword(file));
        // The library and qpdf have to agree on whether changes are permitted.
        EXPECT_EQ(host::calls::PDDocGetPermissions(document.handle()) != 0, allowsChanges(file));
        if (allowsChanges(file)) {
            checkSound(file);
            const Path covered = editEveryPage(file, [](PageEditor& page) { page.coverEverything(); });
            EXPECT_EQ(encryptionOf(covered), encryptionOf(file));
        }
    } catch (const OpenError& refusal) {
        // A refusal is right only for a file that qpdf, too, finds locked by a password.
        EXPECT_TRUE(needsPassword(file) && refusal.reason() == OpenError::Reason::NeedsPassword);
        report(refusal);
    }
}

using Check = void (*)(const Path& file);

class FileTest : public testing::Test
{
public:
    FileTest(Check check, Path file) : m_check(check), m_file(std::move(file)) {}

    void TestBody() override { m_check(m_file); }

private:
    Check m_check;
    Path m_file;
};

void registerFolder(const char* suite, const Path& folder, Check check)
{
    using Entries = std::filesystem::directory_iterator;
    // The set sorts the paths, because a directory iterator promises no order. GoogleTest calls
    // the lambda later, when the run starts, so check and file are copied into it.
    for (const Path& file : std::set<Path>(Entries(folder), Entries()))
        if (file.extension() == ".pdf")
            testing::RegisterTest(suite, file.stem().c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                  [=] { return new FileTest(check, file); });
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    try {
        // InitGoogleTest has already removed its own options from the arguments, so only the
        // folder may be left.
        if (argc != 2)
            throw std::invalid_argument("usage: quorvane-corpus-check FOLDER");
        const Path corpus = argv[1];
        // A missing folder throws here and ends the program before any test runs, so all three
        // have to exist.
        registerFolder("sound", corpus / "sound", checkSound);
        registerFolder("damaged", corpus / "damaged", checkDamaged);
        registerFolder("protected", corpus / "protected", checkProtected);
        registerFolder("soundTools", corpus / "sound", checkSoundWithTools);
        registerFolder("damagedTools", corpus / "damaged", checkDamagedWithTools);
        registerFolder("protectedTools", corpus / "protected", checkProtectedWithTools);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return RUN_ALL_TESTS();
}
