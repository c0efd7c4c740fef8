#pragma once

#include "model/content.h"
#include "write/contentwriter.h"

namespace host::pdf {

class OpenFile;

/// A page of an open document, with its one content object.
class Page final : public Object
{
public:
    Page(OpenFile& document, PageId id) : m_document(document), m_id(id) {}

    OpenFile& document() const { return m_document; }
    int number() const { return m_id.number; }

    // Releasing what is not acquired raises.
    void acquirePage() { ++m_acquired.pages; }
    void releasePage();
    /// Reads the content the first time. Raises when that cannot be done faithfully.
    Content& acquireContent();
    void releaseContent();
    const Acquisitions& acquisitions() const { return m_acquired; }

    /// Marks the page to be written. False when its content is as it was last set.
    bool setContent();

    /// Writes the content, if it has been set since it was last written, into the file that is drawn from.
    void bringUpToDate();
    /// Whether the content differs from the file's.
    bool isRewritten() const;
    /// Gives the content to the page in `target`, which was opened from the same bytes.
    void saveTo(PdfFile& target) const;

    /// Editing marks that came and went, and changes that were undone, don't count.
    bool hasUnsavedChanges() const;
    void markSaved();

private:
    void read();
    void writeTo(PdfFile& target, OverprintStyle overprintStyle, PdfFile::Compression compression) const;

    OpenFile& m_document;
    PageId m_id;
    Acquisitions m_acquired;

    std::shared_ptr<Content> m_content;
    std::optional<std::string> m_refusal;
    std::vector<std::uint64_t> m_sourceFingerprint;
    std::vector<std::uint64_t> m_savedFingerprint;
    mutable std::optional<bool> m_hasUnsavedChanges = false; ///< unknown from a set until it is asked for
    std::uint64_t m_revisionSet = 0;
    bool m_needsWriting = false;
};

} // namespace host::pdf
