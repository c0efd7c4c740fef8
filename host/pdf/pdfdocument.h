#pragma once

// An open PDF file as the viewer sees it. The plug-in reaches the same document through its PDDoc handle and the
// calls of sdkhost.h. Everything here belongs to one thread, and every failure is a HostError that can be shown.

#include "pdfgeometry.h"
#include "sdkdocument.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace host::pdf {

class OpenError : public HostError
{
public:
    enum class Reason
    {
        Unreadable, ///< missing, or not a file that may be read
        NotPdf,
        BeyondRepair,
        NeedsPassword,
    };

    OpenError(Reason reason, const std::string& text) : HostError(text), m_reason(reason) {}

    Reason reason() const { return m_reason; }

private:
    Reason m_reason;
};

/// In page space: the page's unrotated user space.
struct PageGeometry
{
    Rect mediaBox;
    Rect cropBox;        ///< within the media box, and never without area
    int rotation = 0;    ///< clockwise: 0, 90, 180 or 270
    double userUnit = 1; ///< points per unit of page space
};

/// The caller's pixels, the top row first: blue, green, red and an opaque alpha byte each, which on a little-endian
/// machine is Cairo's RGB24.
struct ViewBuffer
{
    int width = 0;
    int height = 0;
    std::size_t bytesPerRow = 0;
    std::uint8_t* pixels = nullptr;
};

/// What has been acquired through the tables and not yet released.
struct Acquisitions
{
    int pages = 0;
    int contents = 0;

    bool operator==(const Acquisitions&) const = default;
};

class OpenFile;

/// Pages are numbered from 0. Destroying the document kills its PDDoc and PDPage handles.
class Document
{
public:
    /// Raises OpenError.
    explicit Document(const std::filesystem::path& file);
    ~Document();

    /// Writes a temporary file beside `file` and renames it, so a failure leaves what was there. `file` may be the
    /// one that was opened. Handles stay valid and editing goes on.
    void save(const std::filesystem::path& file);

    /// Whether the content set on some page differs from what the document had when it was opened or last saved.
    bool isModified() const;

    /// `listener` is called from within PDPageSetPDEContent, when the content differs from what was last set.
    /// It should only note that the page is to be drawn anew.
    void onPageChanged(std::function<void(int pageNumber)> listener);

    PDDoc handle() const;
    Acquisitions acquisitions() const;

    /// At least 1.
    int pageCount() const;
    PageGeometry geometry(int pageNumber) const;

    /// Fills the whole buffer with white and draws the page on it, with its annotations, clipped to the crop box.
    /// `pageToBuffer` maps page space to the buffer's pixels. A damaged page is drawn as far as it goes.
    void draw(int pageNumber, const Matrix& pageToBuffer, const ViewBuffer& buffer);

    /// Whether a visible annotation, link or form field lies at the point of page space.
    bool hasAnnotationAt(int pageNumber, Point point) const;

private:
    std::shared_ptr<OpenFile> m_file;
};

} // namespace host::pdf
