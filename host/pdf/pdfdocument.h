#pragma once

// An open PDF file as the viewer sees it. The plug-in reaches the same document through its PDDoc handle and the
// calls of sdkhost.h. Everything here belongs to one thread, and every failure is a HostError that can be shown.

#include "pdfrecords.h"
#include "sdkdocument.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace host::pdf {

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

    /// Whether the file lets its content be changed. One that does not is shown, and can be saved as it is.
    bool allowsChanges() const;

    /// At least 1.
    int pageCount() const;
    PageGeometry geometry(int pageNumber) const;

    /// Fills the whole buffer with white and draws the page on it, with its annotations, clipped to the crop box.
    /// `pageToBuffer` maps page space to the buffer's pixels. A damaged page is drawn as far as it goes.
    void draw(int pageNumber, const Matrix& pageToBuffer, const ViewBuffer& buffer);

    /// Whether an annotation that shows lies at the point of page space: a note, a stamp, a form field, markup. A link,
    /// which shows at most a frame, does not count, nor does a hidden annotation.
    bool hasAnnotationAt(int pageNumber, Point point) const;

private:
    std::shared_ptr<OpenFile> m_file;
};

} // namespace host::pdf
