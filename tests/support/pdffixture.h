#pragma once

#include "files.h"

#include <string>
#include <vector>

namespace test {

/// One page, in PDF syntax. Every page has the font /F1 (Helvetica) and the picture /Im1 (2 by 2 pixels: red and
/// green above blue and yellow).
struct FixturePage
{
    std::string content = {};
    std::string mediaBox = "0 0 600 800";
    std::string cropBox = {}; ///< empty for none
    int rotate = 0;
    std::string fonts = {};     ///< further entries of /Font
    std::string xObjects = {};  ///< further entries of /XObject
    std::string resources = {}; ///< further entries of /Resources
    std::string entries = {};   ///< further entries of the page; with no `content`, /Contents may be one
};

/// Builds a small, well-formed PDF file.
class PdfFixture
{
public:
    PdfFixture();

    // These return the new object's reference, such as "5 0 R".
    std::string addObject(std::string body);
    std::string addStream(const std::string& entries, const std::string& data);
    std::string addPage(const FixturePage& page);

    void addCatalogEntries(const std::string& entries);

    std::string bytes() const;

    /// Writes the file into a scratch folder.
    Path write(std::string_view name = "fixture.pdf") const;

private:
    std::vector<std::string> m_objects; ///< those after the catalogue and the page tree
    std::vector<std::string> m_pages;
    std::string m_catalogEntries;
    std::string m_font;
    std::string m_picture;
};

/// A scratch file with these pages.
Path makePdf(const std::vector<FixturePage>& pages);

/// A scratch file with one page of 600 by 800 points.
Path makeOnePagePdf(const std::string& content);

/// The path operators of a circle, without a painting operator.
std::string circlePath(double x, double y, double radius);

/// The same circle as a cut leaves it: a polygon.
std::string tracedCircle(double x, double y, double radius, int anchors = 360);

/// A scratch copy in object streams under AES-256. `modify` is what qpdf's option of that name takes.
Path encrypted(const Path& pdf, const std::string& userPassword, const std::string& modify);

} // namespace test
