/*
 * Opens a PDF held in memory, answers questions about its pages, swaps their content and writes
 * the result. The constructor loads the objects first and then fills m_pages, which page numbers
 * index from then on. Once a page is replaced, m_replacedPages holds its original contents and
 * resources, so the source methods and restoreContent still see what the file had. Writing comes
 * last and uses the object up.
 */
#include "engine/pdffile.h"

#include "engine/deepstack.h"
#include "engine/pagetree.h"

#include <algorithm>
#include <string_view>

namespace host::pdf {

namespace {

/// Overprint for fills needs PDF 1.3.
constexpr int VERSION_FOR_EDITS = 13;

void dropPage(fz_context* context, pdf_page* page)
{
    fz_drop_page(context, &page->super);
}

// Tells a foreign file from a damaged one. The marker may follow other bytes, but it must lie
// wholly within the first 1024.
OpenError cannotBeOpened(std::string_view bytes, const std::string& cause)
{
    constexpr std::size_t HEADER_RANGE = 1024;
    if (bytes.substr(0, HEADER_RANGE).find("%PDF") == bytes.npos)
        return {OpenError::Reason::NotPdf, "The file is not a PDF document."};
    return {OpenError::Reason::BeyondRepair, "The file is damaged and cannot be repaired (" + cause + ")."};
}

/// 0, 90, 180 or 270.
int nearestQuarterTurn(int degrees)
{
    constexpr int FULL_TURN = 360;
    constexpr int QUARTER_TURN = 90;
    // The remainder can be negative, so a full turn is added: -90 becomes 270 and stays 270. The
    // last remainder folds a full turn back to none: 350 becomes 710, rounds to 720 and ends as 0.
    const int positive = degrees % FULL_TURN + FULL_TURN;
    return (positive + QUARTER_TURN / 2) / QUARTER_TURN * QUARTER_TURN % FULL_TURN;
}

bool hasArea(const Rect& box)
{
    return !box.isEmpty() && box.width() > 0 && box.height() > 0;
}

} // namespace

PdfFile::PdfFile(std::string_view bytes)
{
    bool needsPassword = false;
    try {
        m_document = m_engine.make(pdf_drop_document, pdf_open_document_with_stream, m_engine.openMemory(bytes).get());
        needsPassword = m_engine.call(pdf_needs_password, get());
        if (!needsPassword) {
            loadAllObjects();
            findPages();
        }
    } catch (const HostError& error) {
        throw cannotBeOpened(bytes, error.what());
    }
    // Raised after the try block, so that the handler above cannot turn it into a report of
    // damage. The objects and pages of such a file have not been loaded.
    if (needsPassword)
        throw OpenError(OpenError::Reason::NeedsPassword, "The file needs a password and cannot be opened.");
}

// The length of the table is asked for again on every pass, because a repair can change it. Number
// 0 is skipped: in PDF it heads the list of free objects.
void PdfFile::loadAllObjects()
{
    // MuPDF repairs a file when it first meets a bad object, and a repair forgets every change. Let it happen now.
    for (int number = 1; number < m_engine.call(pdf_xref_len, get()); ++number) {
        const pdf_xref_entry* entry = m_engine.call(pdf_get_xref_entry, get(), number);
        // Noted before the object is loaded, as a repair may rebuild the table and leave `entry`
        // dangling by the time the handler needs it.
        const bool isInObjectStream = entry && entry->type == 'o';
        try {
            if (isInObjectStream || (entry && entry->type == 'n'))
                m_engine.call(pdf_cache_object, get(), number);
        } catch (const HostError&) {
            // An object that is lost leaves the others as useful as before. MuPDF takes a null in an object stream,
            // which is what remains of a page that was taken out, for a lost object, and would not save the file.
            if (isInObjectStream)
                m_engine.call(pdf_delete_object, get(), number);
        }
    }
}

void PdfFile::findPages()
{
    const FileObject trailer(m_engine, m_engine.call(pdf_trailer, get()));
    m_pages = collectPages(m_engine, trailer["Root"]["Pages"]);
    // A page that is not an indirect object has the number 0, so all such pages share one entry,
    // which isRepeated ignores.
    for (const FileObject& page : m_pages)
        ++m_usesOfPageObject[m_engine.call(pdf_to_num, page.get())];
    // Lost pages are cut only from the end. One in the middle has to stay, or the pages after it
    // would move to other numbers.
    while (!m_pages.empty() && !m_pages.back().isDictionary())
        m_pages.pop_back();
    if (m_pages.empty())
        throw HostError("it has no pages");
}

bool PdfFile::allowsChanges() const
{
    return m_engine.call(pdf_has_permission, get(), FZ_PERMISSION_EDIT);
}

bool PdfFile::wasRepaired() const
{
    return m_engine.call(pdf_was_repaired, get());
}

void PdfFile::checkPageNumber(int number) const
{
    if (number < 0 || number >= pageCount())
        throw HostError("The document has no such page.");
}

const FileObject& PdfFile::page(int number) const
{
    checkPageNumber(number);
    return m_pages[number];
}

Owned<pdf_page> PdfFile::loadPage(int number) const
{
    Owned<pdf_page> page;
    // MuPDF looks the page up by number itself, which relies on collectPages numbering the pages
    // as MuPDF does.
    followReferences([&] { page = m_engine.make(dropPage, pdf_load_page, get(), number); });
    return page;
}

// The stack grows with the object table, since a chain may pass through all objects: 100,000
// entries ask for 102,400,000 bytes.
void PdfFile::followReferences(const std::function<void()>& step) const
{
    constexpr std::size_t STACK_FOR_AN_OBJECT = 1024;
    runOnDeepStack(STACK_FOR_AN_OBJECT * m_engine.call(pdf_xref_len, get()), step);
}

// A dictionary listed twice in the page tree has a count of 2, so both of its page numbers are
// repeated. The lookup finds an entry because findPages counted each page before it cut any.
bool PdfFile::isRepeated(int number) const
{
    const int object = m_engine.call(pdf_to_num, page(number).get());
    return object != 0 && m_usesOfPageObject.at(object) > 1;
}

// Each box falls back to the next larger one. A media box without area becomes US Letter, and a
// crop box is first cut to the media box: 500 700 900 900 within 0 0 600 800 leaves 500 700 600
// 800. The user unit is read from the page alone, not inherited, and one out of range leaves the
// default in place.
PageGeometry PdfFile::geometry(int number) const
{
    constexpr Rect US_LETTER{0, 0, 612, 792};
    constexpr Rect LARGEST_PAGE{-1e6, -1e6, 1e6, 1e6};
    constexpr double SMALLEST_UNIT = 0.001;
    constexpr double LARGEST_UNIT = 75000;

    const FileObject& dictionary = page(number);
    PageGeometry geometry;
    const Rect media = dictionary.inherited(PDF_NAME(MediaBox)).rect().intersected(LARGEST_PAGE);
    geometry.mediaBox = hasArea(media) ? media : US_LETTER;
    const Rect crop = dictionary.inherited(PDF_NAME(CropBox)).rect().intersected(geometry.mediaBox);
    geometry.cropBox = hasArea(crop) ? crop : geometry.mediaBox;

    geometry.rotation = nearestQuarterTurn(dictionary.inherited(PDF_NAME(Rotate)).integer());
    if (const double unit = dictionary["UserUnit"].number(); unit >= SMALLEST_UNIT && unit <= LARGEST_UNIT)
        geometry.userUnit = unit;
    return geometry;
}

bool PdfFile::hasAnnotationAt(int number, Point point) const
{
    // A link has nothing of its own to pick, at most a frame, and files made from web pages lay them over whole
    // pictures and paragraphs. A popup shows only while its note is open.
    static constexpr std::string_view SEE_THROUGH[] = {"Link", "Popup"};

    const FileObject annotations = page(number)["Annots"];
    for (int index = 0; index < annotations.size(); ++index) {
        const FileObject annotation = annotations.at(index);
        // The test is against the annotation's rectangle, not its appearance, so a point where it
        // paints nothing counts as well.
        if (annotation["Rect"].rect().contains(point) &&
            std::ranges::count(SEE_THROUGH, annotation["Subtype"].name()) == 0 &&
            !(annotation["F"].integer() & (PDF_ANNOT_IS_HIDDEN | PDF_ANNOT_IS_NO_VIEW)) && !isHidden(annotation["OC"]))
            return true;
    }
    return false;
}

// Anything but a dictionary, such as a missing entry, counts as visible. The group is passed as an
// object and not by name, so MuPDF needs no resources to look it up.
bool PdfFile::isHidden(const FileObject& optionalContent) const
{
    return optionalContent.isDictionary() &&
           m_engine.call(pdf_is_ocg_hidden, get(), nullptr, "View", optionalContent.get());
}

// After a replacement the page's dictionary names the new stream, so the originals must come from
// the record. Until then they are read from the dictionary, and `replacement` is null.
PdfFile::PageSource PdfFile::sourceOf(int number) const
{
    if (const auto replaced = m_replacedPages.find(number); replaced != m_replacedPages.end())
        return replaced->second;
    return {page(number)["Contents"], page(number).inherited(PDF_NAME(Resources)), {m_engine, nullptr}};
}

std::string PdfFile::sourceContent(int number) const
{
    if (!page(number).isDictionary())
        throw HostError("it is missing from the file");

    std::string bytes;
    const auto append = [&bytes](const FileObject& part) {
        if (part.isStream())
            part.appendData(bytes, LONGEST_CONTENT);
        else if (!part.isNull())
            throw HostError("its content is not a stream");
        // Keeps the tokens of neighbouring parts apart: one that ends in 1 and one that starts
        // with 0 would otherwise read as 10.
        bytes += '\n';
    };
    const FileObject contents = sourceOf(number).contents;
    if (!contents.isArray())
        append(contents);
    for (int index = 0; index < contents.size(); ++index)
        append(contents.at(index));
    return bytes;
}

void PdfFile::replaceContent(int number, std::string_view content, const FileObject& resources, Compression compression)
{
    // The originals are recorded by the first replacement only, since try_emplace leaves an
    // existing entry alone. That first call also checks the page number, through sourceOf.
    FileObject& stream = m_replacedPages.try_emplace(number, sourceOf(number)).first->second.replacement;
    // The stream object is made once for a page, and later calls overwrite it, so repeated edits
    // do not pile up objects.
    if (!stream.get())
        stream = addObject(parse("<<>>"));

    const bool isCompressed = compression == Compression::Flate;
    // Declared outside the block because `content` points into this memory until the stream has
    // been updated.
    Owned<void> deflated;
    if (isCompressed) {
        std::size_t size = 0;
        deflated =
            m_engine.make(fz_free, fz_new_deflated_data, &size, asBytes(content), content.size(), FZ_DEFLATE_DEFAULT);
        content = {static_cast<const char*>(deflated.get()), size};
        stream.put("Filter", {m_engine, PDF_NAME(FlateDecode)});
    }
    // When the data is not compressed, MuPDF removes a Filter left by an earlier compressed call.
    m_engine.call(pdf_update_stream, get(), stream.get(), m_engine.makeBuffer(content).get(), isCompressed);

    m_pages[number].put("Contents", stream);
    m_pages[number].put("Resources", resources);
    // Raises the version but never lowers it: 12 becomes 13, and 17 stays.
    m_document->version = std::max(m_document->version, VERSION_FOR_EDITS);
}

// The record is kept, so a later replacement finds the same originals and reuses the same stream.
// A page that was not replaced is left untouched.
void PdfFile::restoreContent(int number)
{
    if (!m_replacedPages.contains(number))
        return;
    const PageSource source = sourceOf(number);
    m_pages[number].put("Contents", source.contents);
    m_pages[number].put("Resources", source.resources);
}

const FileObject& PdfFile::objectFor(const ResourcePtr& resource)
{
    if (const auto known = m_resourceObjects.find(resource); known != m_resourceObjects.end())
        return known->second;

    // Stores a stream as an object of its own and hands back its spelling, for use within the text
    // that is parsed below.
    const auto addStream = [this](const std::string& dictionary, const std::string& data) {
        const auto buffer = m_engine.makeBuffer(data);
        return FileObject::make(m_engine, pdf_add_stream, get(), buffer.get(), parse(dictionary).get(), 0).spelling();
    };
    // References to the entries of a std::map survive later insertions, so the result stays valid
    // as more resources are added.
    return m_resourceObjects.emplace(resource, addObject(parse(spell(resource->value, addStream)))).first->second;
}

FileObject PdfFile::copyDictionary(const FileObject& dictionary) const
{
    return dictionary.isDictionary() ? FileObject::make(m_engine, pdf_copy_dict, dictionary.get()) : parse("<<>>");
}

FileObject PdfFile::parse(const std::string& text) const
{
    // Only inside an array does MuPDF read every kind of object, references included.
    const std::string restOfArray = text + ']';
    const auto stream = m_engine.openMemory(restOfArray);
    // MuPDF expects the opening bracket to have been read already, so only the closing one is
    // supplied: `<<>>` is read as `<<>>]`, and element 0 is the dictionary.
    return FileObject::make(m_engine, pdf_parse_array, get(), stream.get(), &m_document->lexbuf.base).at(0);
}

FileObject PdfFile::addObject(const FileObject& value) const
{
    return value.isNull() ? value : FileObject::make(m_engine, pdf_add_object, get(), value.get());
}

Owned<fz_buffer> PdfFile::write() &&
{
    // Not the next level, which renumbers the objects: MuPDF then loses track of the encryption dictionary.
    constexpr int DROP_UNUSED = 1;
    pdf_write_options options = pdf_default_write_options;
    options.do_garbage = DROP_UNUSED;
    options.do_pretty = 1; // written tightly, an empty name runs into the token after it
    options.do_encrypt = PDF_ENCRYPT_KEEP;

    auto buffer = m_engine.makeBuffer({});
    const auto output = m_engine.make(fz_drop_output, fz_new_output_with_buffer, buffer.get());
    followReferences([&] { m_engine.call(pdf_write_document, get(), output.get(), &options); });
    // An output must be closed for its writing to be complete; dropping it does not do that. It
    // has to happen before the buffer is handed over.
    m_engine.call(fz_close_output, output.get());
    return buffer;
}

} // namespace host::pdf
