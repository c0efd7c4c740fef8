#pragma once

#include "engine/fileobject.h"
#include "model/resource.h"
#include "pdfrecords.h"

#include <map>

namespace host::pdf {

/// How many bytes of decoded content are read at most, of a page or a form.
inline constexpr std::size_t LONGEST_CONTENT = std::size_t{256} << 20;

/// The bytes of a file as MuPDF sees them. Changes are made in memory only.
class PdfFile
{
public:
    /// `bytes` must outlive the object. Raises OpenError.
    explicit PdfFile(std::string_view bytes);
    PdfFile(const PdfFile&) = delete;

    const Engine& engine() const { return m_engine; }
    pdf_document* get() const { return m_document.get(); }

    bool allowsChanges() const;
    bool wasRepaired() const;

    int pageCount() const { return static_cast<int>(m_pages.size()); }
    /// Raises for a page that the document does not have.
    void checkPageNumber(int number) const;
    /// The page's dictionary; null for a page that is lost. Raises for a bad number.
    const FileObject& page(int number) const;
    /// The page as MuPDF draws it.
    Owned<pdf_page> loadPage(int number) const;
    /// Whether the page's dictionary stands for another page too.
    bool isRepeated(int number) const;
    PageGeometry geometry(int number) const;
    /// As Document::hasAnnotationAt.
    bool hasAnnotationAt(int number, Point point) const;

    /// Whether the optional content is off in the document's default state.
    bool isHidden(const FileObject& optionalContent) const;

    /// The page's content streams, decoded and joined, and its resources, as the file has them.
    std::string sourceContent(int number) const;
    FileObject sourceResources(int number) const { return sourceOf(number).resources; }

    enum class Compression
    {
        None,
        Flate,
    };

    /// Gives the page a content stream and resources of its own, leaving alone whatever it shared with others.
    void replaceContent(int number, std::string_view content, const FileObject& resources, Compression compression);
    void restoreContent(int number);

    /// The resource as an object of this file; the same object every time.
    const FileObject& objectFor(const ResourcePtr& resource);
    /// A new dictionary with the same entries; an empty one for anything but a dictionary.
    FileObject copyDictionary(const FileObject& dictionary) const;
    FileObject newDictionary() const { return parse("<<>>"); }

    /// The whole file, with its encryption and without unused objects. The object is of no further use.
    Owned<fz_buffer> write() &&;

private:
    struct PageSource
    {
        FileObject contents;
        FileObject resources;
        FileObject replacement; ///< the stream that stands in for `contents`
    };

    void loadAllObjects();
    void findPages();
    /// Runs a step in which MuPDF recurses along references: a chain of bookmarks can be as long as the file.
    void followReferences(const std::function<void()>& step) const;
    PageSource sourceOf(int number) const;
    FileObject parse(const std::string& text) const;
    FileObject addObject(const FileObject& value) const;

    Engine m_engine;
    Owned<pdf_document> m_document;
    std::vector<FileObject> m_pages;
    std::map<int, int> m_usesOfPageObject;
    std::map<int, PageSource> m_replacedPages;
    std::map<ResourcePtr, FileObject> m_resourceObjects;
};

} // namespace host::pdf
