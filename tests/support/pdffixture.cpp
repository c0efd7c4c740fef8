/*
 * Assembles PDF files in memory from pieces of PDF syntax, and has qpdf make encrypted copies. An
 * object gets its number as soon as it is added, so its reference can be written into objects
 * added later; what a page names by reference is therefore added before the page. The catalogue
 * and the page tree are made when the bytes are asked for, since they need the finished lists. The
 * path helpers return operators to be placed in a page's content.
 */
#include "pdffixture.h"

#include "command.h"

#include <array>
#include <cmath>
#include <iomanip>
#include <numbers>
#include <sstream>

namespace test {
namespace {

/// The catalogue is object 1 and the page tree object 2.
constexpr std::size_t FIXED_OBJECTS = 2;

// PDF numbers allow neither a decimal comma, nor digit grouping, nor an exponent; the classic
// locale and fixed notation rule these out whatever the global locale is.
std::ostringstream pdfStream()
{
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << std::fixed;
    return stream;
}

// Body and table grow side by side: each entry takes the body's length just before its object is
// written. The object at index 0 gets number 1.
std::string fileOf(const std::vector<std::string>& objects)
{
    constexpr int OFFSET_DIGITS = 10;
    std::ostringstream file = pdfStream();
    std::ostringstream table = pdfStream();
    file << "%PDF-1.7\n";
    // The fill character stays in force for all entries, while the width must be set anew for each
    // number.
    table << "xref\n0 " << objects.size() + 1 << "\n0000000000 65535 f \n" << std::setfill('0');
    for (std::size_t index = 0; index < objects.size(); ++index) {
        // An entry must be exactly 20 bytes long, hence the space before the line break. The
        // header takes 9 bytes, so the first entry reads "0000000009 00000 n ".
        table << std::setw(OFFSET_DIGITS) << file.tellp() << " 00000 n \n";
        file << index + 1 << " 0 obj\n" << objects[index] << "\nendobj\n";
    }
    // The table is appended to the body, so the body's final length is the offset at which the
    // table starts.
    table << "trailer\n<< /Size " << objects.size() + 1 << " /Root 1 0 R >>\nstartxref\n"
          << file.tellp() << "\n%%EOF\n";
    return file.str() + table.str();
}

} // namespace

PdfFixture::PdfFixture()
{
    // The font becomes object 3 and the picture object 4.
    m_font = addObject("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    m_picture = addStream("/Type /XObject /Subtype /Image /Width 2 /Height 2 /ColorSpace /DeviceRGB "
                          "/BitsPerComponent 8 /Filter /ASCIIHexDecode",
                          "FF0000 00FF00 0000FF FFFF00>");
}

std::string PdfFixture::addObject(std::string body)
{
    m_objects.push_back(std::move(body));
    // Counted after the push, so the first object added is 2 + 1 = 3. This holds as long as
    // bytes() puts exactly two objects in front.
    return std::to_string(FIXED_OBJECTS + m_objects.size()) + " 0 R";
}

std::string PdfFixture::addStream(const std::string& entries, const std::string& data)
{
    // The length covers the data alone, not the line break before "endstream".
    return addObject("<< " + entries + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data +
                     "\nendstream");
}

std::string PdfFixture::addPage(const FixturePage& page)
{
    std::string entries = "/Type /Page /Parent 2 0 R /MediaBox [" + page.mediaBox + "]";
    if (!page.cropBox.empty())
        entries += " /CropBox [" + page.cropBox + "]";
    if (page.rotate != 0)
        entries += " /Rotate " + std::to_string(page.rotate);
    // A page with neither content nor a /Contents entry of its own still gets an empty stream. The
    // stream is added before the page: in a new fixture it is object 5 and the page object 6.
    if (page.entries.find("/Contents") == std::string::npos || !page.content.empty())
        entries += " /Contents " + addStream("", page.content);
    entries += " /Resources << /Font << /F1 " + m_font + " " + page.fonts + " >> /XObject << /Im1 " + m_picture + " " +
               page.xObjects + " >> " + page.resources + " >> " + page.entries;
    return m_pages.emplace_back(addObject("<< " + entries + " >>"));
}

void PdfFixture::addCatalogEntries(const std::string& entries)
{
    m_catalogEntries += entries + " ";
}

std::string PdfFixture::bytes() const
{
    std::string kids;
    for (const std::string& page : m_pages)
        kids += page + " ";
    // The order is fixed: the trailer names object 1 as the root, and each page names object 2 as
    // its parent.
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R " + m_catalogEntries + ">>",
        "<< /Type /Pages /Count " + std::to_string(m_pages.size()) + " /Kids [" + kids + "] >>",
    };
    objects.insert(objects.end(), m_objects.begin(), m_objects.end());
    return fileOf(objects);
}

Path PdfFixture::write(std::string_view name) const
{
    const Path file = scratchFile(name);
    writeFile(file, bytes());
    return file;
}

Path makePdf(const std::vector<FixturePage>& pages)
{
    PdfFixture fixture;
    for (const FixturePage& page : pages)
        fixture.addPage(page);
    return fixture.write();
}

Path makeOnePagePdf(const std::string& content)
{
    return makePdf({FixturePage{.content = content}});
}

std::string circlePath(double x, double y, double radius)
{
    // The length of a Bézier handle, as a share of the radius, with which one curve closely
    // follows a quarter circle.
    constexpr double HANDLE_PER_RADIUS = 0.5523;
    const double handle = radius * HANDLE_PER_RADIUS;
    std::ostringstream path = pdfStream();
    path << x + radius << ' ' << y << " m ";
    // Each pair is the direction in which a quarter starts, going anticlockwise from the right.
    // The inner loop gives two control points and the end point, turned to that direction: for
    // radius 100 about 0 0, the first curve is 100 55.23, 55.23 100, 0 100.
    for (const auto& [cos, sin] : {std::array{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
        for (const auto& [along, across] : {std::array{radius, handle}, {handle, radius}, {0, radius}})
            path << x + along * cos - across * sin << ' ' << y + along * sin + across * cos << ' ';
        path << "c ";
    }
    path << "h ";
    return path.str();
}

std::string tracedCircle(double x, double y, double radius, int anchors)
{
    std::ostringstream path = pdfStream();
    for (int anchor = 0; anchor < anchors; ++anchor) {
        // The last anchor stops one step short of the full turn, and the closing "h" draws the
        // remaining side. Four anchors give the angles 0, 90, 180 and 270 degrees.
        const double angle = 2 * std::numbers::pi * anchor / anchors;
        path << x + radius * std::cos(angle) << ' ' << y + radius * std::sin(angle) << (anchor == 0 ? " m " : " l ");
    }
    return path.str() + "h ";
}

Path encrypted(const Path& pdf, const std::string& userPassword, const std::string& modify)
{
    const Path file = scratchFile("encrypted.pdf");
    // qpdf takes the user password, the owner password and the key length by position; the lone
    // "--" ends the encryption options.
    outputOf({"qpdf", "--object-streams=generate", "--encrypt", userPassword, "owner", "256", "--modify=" + modify,
              "--", pdf, file});
    return file;
}

} // namespace test
