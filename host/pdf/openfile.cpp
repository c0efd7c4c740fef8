/*
 * Creates pages when they are first asked for, passes on their changes, and saves the document.
 * Saving, counting and the test for changes go through the pages in `m_pages`, as no other page
 * can have been edited.
 */
#include "openfile.h"

#include "diskfile.h"

namespace host::pdf {

namespace {

std::uint64_t newFileId()
{
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

// `m_bytes` is declared before `m_file`, so it is filled by the time the file is built from it.
OpenFile::OpenFile(std::string bytes) : m_id(newFileId()), m_bytes(std::move(bytes)), m_file(m_bytes) {}

const PdfFile& OpenFile::fileForDrawing(int pageNumber)
{
    page(pageNumber).bringUpToDate();
    return m_file;
}

Page& OpenFile::page(int number)
{
    // This has to come before the lookup, which would otherwise leave a null entry that the loops
    // over `m_pages` dereference.
    m_file.checkPageNumber(number);
    std::shared_ptr<Page>& page = m_pages[number];
    if (!page)
        page = std::make_shared<Page>(*this, PageId{m_id, number});
    return *page;
}

void OpenFile::setContent(Page& page)
{
    if (page.setContent() && m_listener)
        m_listener(page.number());
}

bool OpenFile::isModified() const
{
    return std::ranges::any_of(m_pages, [](const auto& entry) { return entry.second->hasUnsavedChanges(); });
}

Acquisitions OpenFile::acquisitions() const
{
    Acquisitions all;
    for (const auto& [number, page] : m_pages) {
        all.pages += page->acquisitions().pages;
        all.contents += page->acquisitions().contents;
    }
    return all;
}

void OpenFile::save(const std::filesystem::path& path)
{
    const auto isRewritten = [](const auto& entry) { return entry.second->isRewritten(); };
    if (!m_file.wasRepaired() && std::ranges::none_of(m_pages, isRewritten)) {
        replaceFile(path, m_bytes);
    } else {
        PdfFile copy(m_bytes);
        for (const auto& [number, page] : m_pages)
            page->saveTo(copy);
        replaceFile(path, viewOf(*std::move(copy).write()));
    }
    // An exception above skips this, so after a failed save the changes still count as unsaved.
    for (const auto& [number, page] : m_pages)
        page->markSaved();
}

} // namespace host::pdf
