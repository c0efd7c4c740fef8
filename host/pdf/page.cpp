/*
 * Reads a page's content when it is first acquired, tracks its changes, and writes it into a file
 * for drawing or saving. `setContent` merely notes a new revision, and `bringUpToDate` carries it
 * into the drawn file later. Revisions show cheaply that something was touched, while fingerprints
 * show whether the content differs from the source or from the last save.
 */
#include "page.h"

#include "engine/transparency.h"
#include "openfile.h"
#include "read/contentreader.h"

namespace host::pdf {

namespace {

void countDown(int& count)
{
    if (count == 0)
        throw HostError("A page or its content was released more often than it was acquired.");
    --count;
}

/// The plug-in would see other corners and sides than the box has, and misplace what it adds.
bool exceedsFixedRange(const Rect& box)
{
    constexpr double LARGEST = ASFixedToFloat(std::numeric_limits<ASFixed>::max());
    // The sides are tested as well as the corners: a box from -20000 to 20000 has corners in
    // range, but its width of 40000 is not.
    return std::max({-box.x0, -box.y0, box.x1, box.y1, box.width(), box.height()}) > LARGEST;
}

} // namespace

void Page::releasePage()
{
    countDown(m_acquired.pages);
}

Content& Page::acquireContent()
{
    // A refusal is kept just as the content is, so a page that was refused is not read again and
    // gives the same message each time.
    if (!m_content && !m_refusal) {
        try {
            read();
        } catch (const HostError& error) {
            // The reasons raised while reading are worded to follow this colon, as in "Page 1
            // cannot be edited: it is too large."
            m_refusal = "Page " + std::to_string(number() + 1) + " cannot be edited: " + error.what() + '.';
        }
    }
    if (m_refusal)
        throw HostError(*m_refusal);
    // Counted only on success, so a call that raised needs no release.
    ++m_acquired.contents;
    return *m_content;
}

void Page::releaseContent()
{
    countDown(m_acquired.contents);
}

void Page::read()
{
    const PdfFile& file = m_document.file();
    if (file.isRepeated(number()))
        throw HostError("the file uses it for more than one page");
    if (exceedsFixedRange(file.geometry(number()).cropBox))
        throw HostError("it is too large");

    auto content = ContentReader::read(file, m_id);
    m_sourceFingerprint = m_savedFingerprint = content->fingerprint();
    m_revisionSet = content->revision();
    m_content = std::move(content);
}

bool Page::setContent()
{
    if (!m_content || m_content->revision() == m_revisionSet)
        return false;
    m_revisionSet = m_content->revision();
    m_needsWriting = true;
    // Left unknown rather than set to true, since the new content may equal what was saved.
    // `hasUnsavedChanges` compares the fingerprints when asked.
    m_hasUnsavedChanges.reset();
    return true;
}

void Page::bringUpToDate()
{
    if (!m_needsWriting)
        return;
    // Written plain, since a darkening varnish over black text could not be seen on the screen.
    if (isRewritten())
        writeTo(m_document.file(), OverprintStyle::Plain, PdfFile::Compression::None);
    else
        m_document.file().restoreContent(number());
    // Cleared last, so a write that raises is tried again at the next drawing.
    m_needsWriting = false;
}

bool Page::isRewritten() const
{
    return m_content && m_content->fingerprint() != m_sourceFingerprint;
}

void Page::saveTo(PdfFile& target) const
{
    if (!isRewritten())
        return;
    OverprintStyle overprintStyle = OverprintStyle::Plain;
    if (isCompositedInLight(m_document.file(), number()))
        overprintStyle = OverprintStyle::Darkening;
    else if (usesTransparency(m_document.file(), number()))
        overprintStyle = OverprintStyle::Clipping;
    writeTo(target, overprintStyle, PdfFile::Compression::Flate);
}

bool Page::hasUnsavedChanges() const
{
    if (!m_hasUnsavedChanges)
        m_hasUnsavedChanges = m_content->fingerprint() != m_savedFingerprint;
    return *m_hasUnsavedChanges;
}

void Page::markSaved()
{
    if (m_content)
        m_savedFingerprint = m_content->fingerprint();
    m_hasUnsavedChanges = false;
}

void Page::writeTo(PdfFile& target, OverprintStyle overprintStyle, PdfFile::Compression compression) const
{
    PageResources resources(m_document.file(), m_id);
    const std::string stream = ContentWriter::write(*m_content, resources, overprintStyle);
    target.replaceContent(number(), stream, resources.makeDictionary(target), compression);
}

} // namespace host::pdf
