#include "page.h"

#include "openfile.h"
#include "read/contentreader.h"
#include "write/contentwriter.h"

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
    return std::max({-box.x0, -box.y0, box.x1, box.y1, box.width(), box.height()}) > LARGEST;
}

} // namespace

void Page::releasePage()
{
    countDown(m_acquired.pages);
}

Content& Page::acquireContent()
{
    if (!m_content && !m_refusal) {
        try {
            read();
        } catch (const HostError& error) {
            m_refusal = "Page " + std::to_string(number() + 1) + " cannot be edited: " + error.what() + '.';
        }
    }
    if (m_refusal)
        throw HostError(*m_refusal);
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
    m_sourceFingerprint = content->fingerprint();
    m_revisionSet = content->revision();
    m_content = std::move(content);
}

bool Page::setContent()
{
    if (!m_content || m_content->revision() == m_revisionSet)
        return false;
    m_revisionSet = m_content->revision();
    m_needsWriting = true;
    return true;
}

void Page::bringUpToDate()
{
    if (!m_needsWriting)
        return;
    PdfFile& file = m_document.file();
    if (m_content->fingerprint() == m_sourceFingerprint) {
        m_written.reset();
        file.restoreContent(number());
    } else {
        PageResources resources(file, m_id);
        std::string stream = ContentWriter::write(*m_content, resources);
        m_written.emplace(Written{std::move(resources), std::move(stream)});
        copyTo(file, PdfFile::Compression::None);
    }
    m_needsWriting = false;
}

void Page::copyTo(PdfFile& target, PdfFile::Compression compression) const
{
    if (m_written)
        target.replaceContent(number(), m_written->stream, m_written->resources.makeDictionary(target), compression);
}

} // namespace host::pdf
