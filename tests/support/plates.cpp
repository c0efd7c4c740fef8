/*
 * Has Ghostscript separate a page into one grey picture per ink and measures these in the page's
 * own coordinates. The constructor does all the outside work: it loads the plates under their ink
 * names, then reads the media box and rotation from pdfinfo. The measuring methods only read that
 * state, going either from a page point to its dot or, in a shared walk over the dots, from each
 * dot's centre back to the page. Both ways pass through a unit square, where a quarter turn needs
 * no page size.
 */
#include "plates.h"

#include "command.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace test {
namespace {

constexpr std::array PROCESS_INKS = {"Cyan", "Magenta", "Yellow", "Black"};
constexpr int QUARTER_TURN = 90;
constexpr int FULL_TURN_IN_QUARTERS = 4;
constexpr double PAPER_WHITE = 255;

/// Ghostscript writes awkward bytes of an ink's name as %XX.
std::string unescaped(std::string name)
{
    constexpr int HEXADECIMAL = 16;
    // The search goes on behind the decoded byte, so a decoded percent sign is not decoded again:
    // "%2541" becomes "%41".
    for (auto at = name.find('%'); at != std::string::npos; at = name.find('%', at + 1))
        name.replace(at, 3, 1, static_cast<char>(std::stoi(name.substr(at + 1, 2), nullptr, HEXADECIMAL)));
    return name;
}

/// What follows `label` in `text`.
std::istringstream valuesAfter(const std::string& text, const std::string& label)
{
    // The last occurrence counts, so the same words earlier in the output do no harm.
    std::istringstream values(text.substr(text.rfind(label) + label.size()));
    values.imbue(std::locale::classic());
    return values;
}

/// Turns a point of the unit square clockwise about the square's centre.
PagePoint turned(PagePoint point, int quarterTurns)
{
    // The top left corner (0, 1) goes to (1, 1), the top right. Four turns give the point back.
    for (int turn = 0; turn < quarterTurns; ++turn)
        point = {point.y, 1 - point.x};
    return point;
}

} // namespace

Shape rectangle(double left, double bottom, double right, double top)
{
    return [=](double x, double y) { return x >= left && x <= right && y >= bottom && y <= top; };
}

Shape disc(double x, double y, double radius)
{
    return [=](double pointX, double pointY) { return std::hypot(pointX - x, pointY - y) <= radius; };
}

Shape polygon(std::vector<PagePoint> corners)
{
    // Counts the edges that lie to the right of the point at its height; an odd number means
    // inside. There must be at least one corner, because the walk starts from the last one to
    // include the closing edge.
    return [corners = std::move(corners)](double x, double y) {
        bool inside = false;
        PagePoint from = corners.back();
        for (const PagePoint& to : corners) {
            // Ends on different sides of y also mean that the division is not by zero; level edges
            // are skipped.
            if ((from.y > y) != (to.y > y) && x < from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y))
                inside = !inside;
            from = to;
        }
        return inside;
    };
}

Plates::Plates(const Path& pdf, int page, int dotsPerInch, Transparency transparency)
{
    const Path folder = scratchFolder();
    // Ghostscript ignores transparency once the option is given at all, even as false.
    std::vector<std::string> command{
        "gs", "-q", "-dBATCH", "-dNOPAUSE", "-sDEVICE=tiffsep", "-r" + std::to_string(dotsPerInch)};
    // The option is left out altogether for the composited case, as its mere presence counts.
    if (transparency == Transparency::Ignored)
        command.push_back("-dNOTRANSPARENCY");
    command.insert(command.end(),
                   {"-sPageList=" + std::to_string(page), "-sOutputFile=" + (folder / "plate.tif").string(), pdf});
    outputOf(command);

    // The device writes a composite, "plate.tif", beside a file per ink. From the stem
    // "plate(Cyan)", 11 characters long, 11 - 6 - 1 = 4 are kept: "Cyan".
    constexpr std::string_view PREFIX = "plate(";
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const std::string name = file.path().stem();
        if (name.starts_with(PREFIX))
            m_plates[unescaped(name.substr(PREFIX.size(), name.size() - PREFIX.size() - 1))] = readTiff(file);
    }
    // anyPlate() relies on there being at least one plate.
    if (m_plates.empty())
        throw std::runtime_error("no plates came of page " + std::to_string(page) + " of " + pdf.string());
    readPageGeometry(pdf, page);
}

void Plates::readPageGeometry(const Path& pdf, int page)
{
    const std::string info = outputOf({"pdfinfo", "-box", "-f", std::to_string(page), "-l", std::to_string(page), pdf});
    PagePoint corner;
    valuesAfter(info, " MediaBox:") >> m_origin.x >> m_origin.y >> corner.x >> corner.y;
    // Kept as extent rather than corner, since the box need not start at 0 0.
    m_size = {corner.x - m_origin.x, corner.y - m_origin.y};
    int degrees = 0;
    valuesAfter(info, " rot:") >> degrees;
    m_quarterTurns = degrees / QUARTER_TURN;
}

const Picture& Plates::anyPlate() const
{
    // Serves for the dimensions, which the plates of one run share, so it does not matter which
    // plate this is.
    return m_plates.begin()->second;
}

double Plates::coverageOfDot(const std::string& ink, int column, int row) const
{
    const auto plate = m_plates.find(ink);
    // The plates are dark where there is ink: 255 gives 0 and 0 gives 1. An ink without a plate
    // counts as not laid down.
    return plate == m_plates.end() ? 0 : 1 - plate->second.at(column, row).front() / PAPER_WHITE;
}

void Plates::forEachDot(const std::string& ink, const DotVisitor& visit) const
{
    const Picture& plate = anyPlate();
    for (int row = 0; row < plate.height; ++row)
        for (int column = 0; column < plate.width; ++column) {
            // Takes the dot's centre, hence the halves, and flips the rows, which run downwards
            // while y runs upwards. The picture shows the page already turned, so the rest of a
            // full turn undoes it: after 1 quarter, 3 more.
            const PagePoint unit = turned({(column + 0.5) / plate.width, 1 - (row + 0.5) / plate.height},
                                          FULL_TURN_IN_QUARTERS - m_quarterTurns);
            visit({m_origin.x + unit.x * m_size.x, m_origin.y + unit.y * m_size.y},
                  coverageOfDot(ink, column, row) > 0);
        }
}

std::vector<std::string> Plates::spotInks() const
{
    std::vector<std::string> inks;
    // The map's order gives the sorted names. The area test drops inks that have a plate but no
    // dot on it.
    for (const auto& [ink, plate] : m_plates)
        if (std::ranges::find(PROCESS_INKS, ink) == PROCESS_INKS.end() && inkedArea(ink) > 0)
            inks.push_back(ink);
    return inks;
}

double Plates::coverageAt(const std::string& ink, double x, double y) const
{
    // The point must lie inside the media box. In an unturned box "100 200 500 800", x = 250 gives
    // 150 / 400 = 0.375, which is column 150 of 400.
    const PagePoint unit = turned({(x - m_origin.x) / m_size.x, (y - m_origin.y) / m_size.y}, m_quarterTurns);
    const Picture& plate = anyPlate();
    return coverageOfDot(ink, static_cast<int>(unit.x * plate.width), static_cast<int>((1 - unit.y) * plate.height));
}

double Plates::inkedArea(const std::string& ink) const
{
    double dots = 0;
    forEachDot(ink, [&](PagePoint, bool inked) { dots += inked; });
    // The share of inked dots times the page's area. A faint dot counts as much as a solid one.
    return dots * m_size.x * m_size.y / anyPlate().pixels.size();
}

double Plates::overlap(const std::string& ink, const Shape& shape) const
{
    double both = 0;
    double either = 0;
    forEachDot(ink, [&](PagePoint centre, bool inked) {
        const bool inShape = shape(centre.x, centre.y);
        both += inked && inShape;
        either += inked || inShape;
    });
    // With 60 inked dots, 70 in the shape and 50 in both, this is 50 / 80 = 0.625. If neither has
    // a dot, the result is 0, not a perfect match.
    return either > 0 ? both / either : 0;
}

PagePoint Plates::centroid(const std::string& ink) const
{
    PagePoint sum;
    int dots = 0;
    forEachDot(ink, [&](PagePoint centre, bool inked) {
        // The mean is not weighted by coverage.
        if (!inked)
            return;
        sum = {sum.x + centre.x, sum.y + centre.y};
        ++dots;
    });
    if (dots == 0)
        throw std::runtime_error("the plate " + ink + " is empty");
    return {sum.x / dots, sum.y / dots};
}

testing::AssertionResult Plates::hasPlateOf(const Plates& other, const std::string& ink, int levels,
                                            std::size_t strayDots) const
{
    // The lookups throw if either side has no plate of that ink.
    if (const std::size_t differing = countDifferingPixels(m_plates.at(ink), other.m_plates.at(ink), levels);
        differing > strayDots)
        return testing::AssertionFailure() << differing << " dots of the plate " << ink << " differ";
    return testing::AssertionSuccess();
}

testing::AssertionResult Plates::hasProcessPlatesOf(const Plates& other, int levels, std::size_t strayDots) const
{
    // Stops at the first plate that differs, so the message names that ink alone.
    for (const char* ink : PROCESS_INKS)
        if (testing::AssertionResult same = hasPlateOf(other, ink, levels, strayDots); !same)
            return same;
    return testing::AssertionSuccess();
}

testing::AssertionResult processPlatesUnchanged(const Path& before, const Path& after, int page)
{
    // Uses the defaults of 72 dpi and no tolerance, so a single differing dot fails.
    return Plates(after, page).hasProcessPlatesOf(Plates(before, page));
}

} // namespace test
