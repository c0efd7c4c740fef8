#include "fixtures.h"

#include "tiles.h"

#include <glibmm/regex.h>

namespace scenario {
namespace {

std::string circleOf(Words operands)
{
    const double x = operands.takeNumber();
    const double y = operands.takeNumber();
    return test::circlePath(x, y, operands.takeNumber());
}

/// Replaces each `X Y RADIUS circle` by path operators.
std::string withCircles(const std::string& content)
{
    // The operands of each circle stand at the odd places, between the pieces of other text.
    const std::vector<std::string> pieces = Glib::Regex::split_simple(R"(([-.\d]+ [-.\d]+ [.\d]+) circle)", content);
    std::string expanded;
    for (std::size_t index = 0; index < pieces.size(); ++index)
        expanded += index % 2 == 0 ? pieces[index] : circleOf(Words(pieces[index]));
    return expanded;
}

/// The photograph on which the cut is tested and timed, at one pixel per point, as a picture of `fixture`.
std::string addPhotograph(test::PdfFixture& fixture)
{
    cv::Mat pixels;
    cv::cvtColor(tiles::photograph(1), pixels, cv::COLOR_BGR2RGB);
    return fixture.addStream("/Type /XObject /Subtype /Image /Width " + std::to_string(pixels.cols) + " /Height " +
                                 std::to_string(pixels.rows) + " /ColorSpace /DeviceRGB /BitsPerComponent 8",
                             std::string(pixels.datastart, pixels.dataend));
}

test::FixturePage takePage(Words& words, test::PdfFixture& fixture)
{
    test::FixturePage page{.content = withCircles(words.take())};
    for (;;) {
        if (words.takeIf("media"))
            page.mediaBox = words.take();
        else if (words.takeIf("crop"))
            page.cropBox = words.take();
        else if (words.takeIf("rotate"))
            page.rotate = words.takeInteger();
        else if (words.takeIf("resources"))
            page.resources = words.take();
        else if (words.takeIf("entries"))
            page.entries = words.take();
        else if (words.takeIf("photograph"))
            page.xObjects += "/" + words.take() + " " + addPhotograph(fixture) + " ";
        else
            return page;
    }
}

} // namespace

void Fixtures::addPage(Words& words)
{
    const std::string file = words.take();
    test::PdfFixture& fixture = m_files[file];
    fixture.addPage(takePage(words, fixture));
    test::writeFile(file, fixture.bytes());
}

} // namespace scenario
