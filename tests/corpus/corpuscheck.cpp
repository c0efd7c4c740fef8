// quorvane-corpus-check FOLDER [GoogleTest options]
//
// Tries the host on the real files in FOLDER/sound, FOLDER/damaged and FOLDER/protected, one test for each.
// The suite objectTool works on the sound ones with the plug-in, and needs a display.

#include "command.h"
#include "pageeditor.h"
#include "pdfchecks.h"
#include "plates.h"
#include "scenariorunner.h"

#include <iostream>
#include <set>

namespace {

using host::pdf::Document;
using host::pdf::OpenError;
using namespace test;

constexpr int DRAWING_SIZE = 200;

void checkSound(const Path& file)
{
    const Path rewritten = editEveryPage(file, [](PageEditor& page) { page.addEmptyContainer(); });
    EXPECT_TRUE(passesQpdfCheck(rewritten));
    EXPECT_TRUE(drawsTheSame(file, rewritten));

    int covers = 0;
    const Path covered = editEveryPage(file, [&](PageEditor& page) { covers += page.coverEverything(); });
    const Path uncovered = editEveryPage(covered, [&](PageEditor& page) { covers -= page.removeCovers(); });
    EXPECT_EQ(covers, 0) << "covers were lost or gained";
    EXPECT_TRUE(passesQpdfCheck(covered));
    EXPECT_TRUE(passesQpdfCheck(uncovered));
    EXPECT_TRUE(drawsTheSame(file, uncovered));
}

void checkObjectTool(const Path& file)
{
    ScenarioRunner runner;
    writeFile(runner.file("artwork.pdf"), readFile(file));
    ASSERT_TRUE(runner.run(R"(
        open artwork.pdf
        tool Object
        press Automatic
        check Text on
        check Graphic on
        check Image on
        press Execute
        expect tool Hand
        save covered.pdf
        expect sound
        close

        open covered.pdf
        tool "Delete All Added Objects"
        press OK
        expect objects 0
        save cleared.pdf
        expect drawing artwork.pdf)"));
    for (int page = 1, count = pageCountOf(file); page <= count; ++page) {
        const auto platesOf = [&](const char* name) {
            return Plates(runner.file(name), page, 72, Transparency::Ignored);
        };
        EXPECT_TRUE(platesOf("covered.pdf").hasProcessPlatesOf(platesOf("cleared.pdf"))) << "page " << page;
    }
}

void report(const HostError& refusal)
{
    EXPECT_TRUE(std::string_view(refusal.what()).ends_with('.')) << "not a sentence";
    std::cout << "refused: " << refusal.what() << '\n';
}

void checkDamaged(const Path& file)
{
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
    const bool needsPassword = runCommand({"qpdf", "--requires-password", file}).status == 0;
    try {
        const Document document(file);
        ASSERT_FALSE(needsPassword);
        const std::string encryption = outputOf({"qpdf", "--show-encryption", file});
        const bool allowsChanges = encryption.find("modify other: allowed") != encryption.npos;
        EXPECT_EQ(host::calls::PDDocGetPermissions(document.handle()) != 0, allowsChanges);
        if (allowsChanges) {
            checkSound(file);
            const Path covered = editEveryPage(file, [](PageEditor& page) { page.coverEverything(); });
            EXPECT_EQ(outputOf({"qpdf", "--show-encryption", covered}), encryption);
        }
    } catch (const OpenError& refusal) {
        EXPECT_TRUE(needsPassword && refusal.reason() == OpenError::Reason::NeedsPassword);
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
        if (argc != 2)
            throw std::invalid_argument("usage: quorvane-corpus-check FOLDER");
        const Path corpus = argv[1];
        registerFolder("sound", corpus / "sound", checkSound);
        registerFolder("objectTool", corpus / "sound", checkObjectTool);
        registerFolder("damaged", corpus / "damaged", checkDamaged);
        registerFolder("protected", corpus / "protected", checkProtected);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return RUN_ALL_TESTS();
}
