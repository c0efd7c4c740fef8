/*
 * Passes the viewer's calls on to the `OpenFile` that holds the document's data. Most go straight
 * through, but drawing first brings the page's content up to date, and saving rewords its errors.
 */
#include "pdfdocument.h"

#include "diskfile.h"
#include "engine/drawing.h"
#include "openfile.h"

namespace host::pdf {

Document::Document(const std::filesystem::path& file) : m_file(std::make_shared<OpenFile>(readFile(file))) {}

Document::~Document() = default;

void Document::save(const std::filesystem::path& file)
{
    try {
        m_file->save(file);
    } catch (const HostError& error) {
        // The caller gets a plain `HostError` whatever subclass was raised, with the cause kept in
        // the brackets.
        throw HostError(std::string("The file could not be saved (") + error.what() + ").");
    }
}

bool Document::isModified() const
{
    return m_file->isModified();
}

void Document::onPageChanged(std::function<void(int pageNumber)> listener)
{
    m_file->onPageChanged(std::move(listener));
}

PDDoc Document::handle() const
{
    return lend<PDDoc>(m_file.get());
}

Acquisitions Document::acquisitions() const
{
    return m_file->acquisitions();
}

bool Document::allowsChanges() const
{
    return m_file->file().allowsChanges();
}

int Document::pageCount() const
{
    return m_file->file().pageCount();
}

PageGeometry Document::geometry(int pageNumber) const
{
    return m_file->file().geometry(pageNumber);
}

void Document::draw(int pageNumber, const Matrix& pageToBuffer, const ViewBuffer& buffer)
{
    // `fileForDrawing` writes content that was set since the last drawing, so it has to run before
    // anything is rendered.
    drawView(m_file->fileForDrawing(pageNumber), pageNumber, pageToBuffer, buffer);
}

bool Document::hasAnnotationAt(int pageNumber, Point point) const
{
    // Annotations are not part of a page's content, so this needs no `fileForDrawing`.
    return m_file->file().hasAnnotationAt(pageNumber, point);
}

} // namespace host::pdf
