/*
 * Runs qpdf and Poppler's pdftoppm on a PDF file and turns what they print or draw into values and
 * verdicts for tests. Content is found in two steps: the page listing gives the numbers of the
 * content streams, then each stream is fetched decoded, and the tag scan works on the joined text.
 * Drawings pass through picture files in a scratch folder and are read back to be compared pixel
 * by pixel. Nothing is kept between calls.
 */
#include "pdfchecks.h"

#include "command.h"

#include <set>
#include <sstream>

namespace test {
namespace {

constexpr int TOLERATED_LEVELS = 32;
constexpr double TOLERATED_SHARE = 0.0005;
constexpr char WHITE_SPACE[] = " \t\r\n";

/// The object numbers of the page's content streams.
std::vector<std::string> contentStreamsOf(const Path& pdf, int page)
{
    std::istringstream listing(outputOf({"qpdf", "--warning-exit-0", "--show-pages", pdf}));
    std::vector<std::string> streams;
    bool onPage = false;
    for (std::string line; std::getline(listing, line);) {
        // The colon keeps page 1 from matching "page 10:". Within the page's section, a line such
        // as "5 0 R" names a stream, of which the extraction keeps the first word, "5".
        if (line.starts_with("page "))
            onPage = line.starts_with("page " + std::to_string(page) + ":");
        else if (onPage && line.ends_with(" R"))
            std::istringstream(line) >> streams.emplace_back();
    }
    return streams;
}

/// `text` without the name or dictionary in which it ends.
std::string_view withoutLastOperand(std::string_view text)
{
    text = text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
    if (!text.ends_with(">>"))
        return text.substr(0, text.rfind('/'));
    // Walks backwards until the last dictionary's opening bracket is gone. For "/B <</K<</L 1>>>>"
    // the depth goes 1, 2, 1, 0, which leaves "/B ".
    int depth = 0;
    do {
        // Gives 1 at a closing bracket, -1 at an opening one and 0 elsewhere, where a single
        // character is dropped.
        const int step = text.ends_with(">>") - text.ends_with("<<");
        depth += step;
        text.remove_suffix(step == 0 ? 1 : 2);
    } while (depth > 0 && !text.empty());
    return text;
}

std::string lastName(std::string_view text)
{
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole text is
    // searched.
    const std::string_view name = text.substr(text.rfind('/') + 1);
    return std::string(name.substr(0, name.find_first_of(WHITE_SPACE)));
}

/// One picture file per page, in page order.
std::vector<Path> drawPages(const Path& pdf, std::vector<std::string> options = {})
{
    const Path folder = scratchFolder();
    options.insert(options.begin(), {"pdftoppm", "-r", "72", "-tiff", "-tiffcompression", "packbits"});
    options.insert(options.end(), {pdf, folder / "page"});
    outputOf(options);
    // Directory iteration has no fixed order. The set sorts by name, which is page order because
    // pdftoppm pads its page numbers with zeros.
    const std::set<Path> sorted(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator{});
    return {sorted.begin(), sorted.end()};
}

} // namespace

testing::AssertionResult passesQpdfCheck(const Path& pdf)
{
    // qpdf exits with 3 for mere warnings, so without --warning-exit-0 these fail the check too.
    const CommandResult result = runCommand({"qpdf", "--check", pdf});
    return testing::AssertionResult(result.status == 0) << result.errors << result.output;
}

int pageCountOf(const Path& pdf)
{
    return std::stoi(outputOf({"qpdf", "--warning-exit-0", "--show-npages", pdf}));
}

std::string contentOf(const Path& pdf, int page)
{
    std::string content;
    for (const std::string& stream : contentStreamsOf(pdf, page)) {
        // The separator keeps the last token of one stream from running into the first of the
        // next.
        if (!content.empty())
            content += '\n';
        content += outputOf({"qpdf", "--warning-exit-0", "--show-object=" + stream, "--filtered-stream-data", pdf});
    }
    return content;
}

std::vector<std::string> markedContentTags(const Path& pdf, int page)
{
    const std::string content = contentOf(pdf, page);
    std::vector<std::string> tags;
    // Starting at 1 keeps `before` from being empty, so back() is valid.
    for (std::size_t position = 1; position < content.size(); ++position) {
        const std::string_view before = std::string_view(content).substr(0, position);
        const std::string_view rest = std::string_view(content).substr(position);
        // Skips letters inside a longer word, yet accepts an operator that touches its dictionary,
        // as in ">>BDC".
        if (before.back() != '>' && !std::isspace(static_cast<unsigned char>(before.back())))
            continue;
        if (rest.starts_with("BMC"))
            tags.push_back(lastName(before));
        else if (rest.starts_with("BDC"))
            tags.push_back(lastName(withoutLastOperand(before)));
    }
    return tags;
}

Picture renderPage(const Path& pdf, int page)
{
    return readTiff(drawPages(pdf, {"-f", std::to_string(page), "-l", std::to_string(page)}).at(0));
}

testing::AssertionResult drawsTheSame(const Path& before, const Path& after)
{
    const std::vector<Path> expected = drawPages(before);
    const std::vector<Path> actual = drawPages(after);
    // Equal counts are what make indexing `actual` valid below.
    if (expected.size() != actual.size())
        return testing::AssertionFailure() << expected.size() << " pages became " << actual.size();

    for (std::size_t index = 0; index < expected.size(); ++index) {
        const Picture picture = readTiff(expected[index]);
        const std::size_t differing = countDifferingPixels(picture, readTiff(actual[index]), TOLERATED_LEVELS);
        // A page of 600 by 800 pixels has 480000, so 240 may differ. Pictures of unequal size
        // count as wholly different and fail.
        if (differing > TOLERATED_SHARE * picture.pixels.size())
            return testing::AssertionFailure()
                   << "page " << index + 1 << ": " << differing << " of " << picture.pixels.size() << " pixels differ";
    }
    return testing::AssertionSuccess();
}

} // namespace test
