#pragma once

#include "page.h"

#include <filesystem>

namespace host::pdf {

/// What stands behind a Document and its PDDoc.
///
/// It keeps the bytes that were opened. Every save starts from them anew, so nothing that drawing or an earlier save
/// did to MuPDF's objects reaches a file, and nothing that happens on disk reaches the document.
class OpenFile final : public Object
{
public:
    /// Raises OpenError.
    explicit OpenFile(std::string bytes);

    PdfFile& file() { return m_file; }
    /// The file, with the page's content as it was last set.
    const PdfFile& fileForDrawing(int pageNumber);

    /// Raises for a bad number.
    Page& page(int number);
    void setContent(Page& page);
    void onPageChanged(std::function<void(int)> listener) { m_listener = std::move(listener); }

    bool isModified() const;
    Acquisitions acquisitions() const;

    void save(const std::filesystem::path& path);

private:
    std::uint64_t m_id;
    std::string m_bytes;
    PdfFile m_file;
    std::map<int, std::shared_ptr<Page>> m_pages; ///< those that have been asked for
    std::function<void(int)> m_listener;
};

} // namespace host::pdf
