#pragma once

// What a Document hands to the viewer, and takes from it.

#include "pdfgeometry.h"

#include <string>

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

} // namespace host::pdf
