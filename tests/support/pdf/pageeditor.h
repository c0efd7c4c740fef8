#pragma once

// Edits made straight through the host's calls, with no viewer and no plug-in.

#include "files.h"
#include "pdfdocument.h"
#include "sdkhost.h"

namespace test {

/// The tag and the ink of the covers made here.
inline constexpr char COVER_TAG[] = "ZQJObject";
inline constexpr char COVER_INK[] = "Varnish";

/// One reference to a host object.
template <class Handle>
using Held = std::unique_ptr<std::remove_pointer_t<Handle>, void (*)(PDEObject)>;

template <class Handle>
Held<Handle> hold(Handle handle)
{
    return {handle, host::calls::PDERelease};
}

/// Path data of one rectangle.
PDEPathData rectangleData(double x, double y, double width, double height);

/// Keeps a page and its content acquired. Pages are numbered from 0.
class PageEditor
{
public:
    explicit PageEditor(const host::pdf::Document& document, int pageNumber = 0);
    PageEditor(const PageEditor&) = delete;
    ~PageEditor();

    PDPage page() const { return m_page.get(); }
    PDEContent content() const { return m_content; }
    PDEElement element(int index) const { return host::calls::PDEContentGetElem(m_content, index); }
    int size() const { return host::calls::PDEContentGetNumElems(m_content); }
    void commit() { host::calls::PDPageSetPDEContent(page()); }

    // These commit.
    /// The least change that has the page written anew.
    void addEmptyContainer();
    /// Puts an overprinting cover right after every text, path, image and form. Returns how many.
    int coverEverything();
    /// Returns how many there were. Throws for one that does not hold exactly one element.
    int removeCovers();

    /// A container with a copy of a text or path in the ink, or else a rectangle under the element's clip.
    Held<PDEContainer> makeCover(PDEElement element) const;

private:
    int coverAllIn(PDEContent content);
    Held<PDEColorSpace> makeInk() const;
    PDEGraphicState inInk(PDEGraphicState state) const;

    CosDoc m_cosDocument;
    std::unique_ptr<PDPageRec, void (*)(PDPage)> m_page;
    Held<PDEColorSpace> m_ink;
    Held<PDEExtGState> m_overprint;
    PDEContent m_content;
};

/// The host's own drawing of the crop box, `size` pixels square.
std::vector<std::uint8_t> drawPage(host::pdf::Document& document, int pageNumber, int size);

/// Opens the file, edits and draws every page, and saves the result as a scratch file.
Path editEveryPage(const Path& file, const std::function<void(PageEditor&)>& edit);

} // namespace test
