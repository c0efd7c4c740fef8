#include "fixtures.h"

#include <regex>

namespace scenario {
namespace {

/// Replaces each `X Y RADIUS circle` by path operators.
std::string withCircles(std::string content)
{
    static const std::regex circle(R"(([-.\d]+) ([-.\d]+) ([.\d]+) circle)");
    for (std::smatch match; std::regex_search(content, match, circle);) {
        Words numbers(match.str());
        const double x = numbers.takeNumber();
        const double y = numbers.takeNumber();
        content.replace(match.position(), match.length(), test::circlePath(x, y, numbers.takeNumber()));
    }
    return content;
}

test::FixturePage takePage(Words& words)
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
        else
            return page;
    }
}

} // namespace

void Fixtures::addPage(Words& words)
{
    const std::string file = words.take();
    test::PdfFixture& fixture = m_files[file];
    fixture.addPage(takePage(words));
    test::writeFile(file, fixture.bytes());
}

} // namespace scenario
