/*
 * Checks a saved PDF file against the words of a script line and raises with what was found when
 * they disagree. The plates of the page are built on first need and then shared by the ink,
 * overlap and process checks, while the other checks go back to the file by its path.
 */
#include "inspection.h"

#include "pdfchecks.h"

#include <algorithm>
#include <cmath>

namespace scenario {
namespace {

using test::PagePoint;

constexpr double COVERAGE_TOLERANCE = 2;

void requireSuccess(const testing::AssertionResult& result)
{
    require(static_cast<bool>(result), result.message());
}

// A polygon takes all the words that are left, so a shape has to be the last operand of its
// command.
test::Shape takeShape(Words& words)
{
    const std::string kind = words.take();
    const PagePoint first = words.takePoint<PagePoint>();
    if (kind == "disc")
        return test::disc(first.x, first.y, words.takeNumber());
    if (kind == "rectangle") {
        const PagePoint second = words.takePoint<PagePoint>();
        return test::rectangle(first.x, first.y, second.x, second.y);
    }
    if (kind != "polygon")
        throw ScriptError("there is no shape " + inQuotes(kind));
    std::vector<PagePoint> corners{first};
    while (!words.empty())
        corners.push_back(words.takePoint<PagePoint>());
    return test::polygon(corners);
}

} // namespace

std::string listed(const std::vector<std::string>& entries)
{
    std::string text;
    for (const std::string& entry : entries)
        text += (text.empty() ? "" : " ") + inQuotes(entry);
    return text.empty() ? "none" : text;
}

const test::Plates& Inspection::plates()
{
    // The plates are not refreshed, so a file that is written again needs a new Inspection.
    if (!m_plates)
        m_plates.emplace(m_file, m_page);
    return *m_plates;
}

void Inspection::expectInk(Words& words)
{
    const std::string ink = words.take();
    const PagePoint point = words.takePoint<PagePoint>();
    const double coverage = plates().coverageAt(ink, point.x, point.y) * PERCENT;
    // The tolerance is in percentage points and includes its limits: a script that expects 49
    // accepts 47 to 51.
    require(std::abs(coverage - words.takeNumber()) <= COVERAGE_TOLERANCE,
            "the coverage is " + std::to_string(std::lround(coverage)) + " %");
}

void Inspection::expectInks(Words& words)
{
    // The order of the inks is free, but none may be missing, extra or repeated.
    require(std::ranges::is_permutation(plates().spotInks(), words.takeAll()),
            "the spot inks are: " + listed(plates().spotInks()));
}

void Inspection::expectOverlap(Words& words)
{
    const std::string ink = words.take();
    const double least = words.takeNumber();
    const double overlap = plates().overlap(ink, takeShape(words)) * PERCENT;
    require(overlap >= least, "the overlap is " + std::to_string(overlap) + " %");
}

void Inspection::expectProcess(Words& words)
{
    requireSuccess(plates().hasProcessPlatesOf(test::Plates(words.take(), m_page)));
}

void Inspection::expectDrawing(Words& words)
{
    requireSuccess(test::drawsTheSame(words.take(), m_file));
}

void Inspection::expectContent(Words& words)
{
    const std::string content = test::contentOf(m_file, m_page);
    require(content.find(words.takeText()) != content.npos, "the page's content is:\n" + content);
}

void Inspection::expectStreams(Words& words)
{
    const test::Path other = words.take();
    // The other file's page count sets the range, whichever page is being inspected.
    for (int page = test::pageCountOf(other); page > 0; --page)
        require(test::contentOf(m_file, page) == test::contentOf(other, page),
                "the content of page " + std::to_string(page) + " differs");
}

void Inspection::expectSound(Words&)
{
    requireSuccess(test::passesQpdfCheck(m_file));
}

} // namespace scenario
