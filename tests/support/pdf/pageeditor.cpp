/*
 * Changes the content of PDF pages through the host's calls, chiefly by laying covers over their
 * elements: a cover is a tagged container around one copy or rectangle in an overprinting ink. A
 * PageEditor holds the page and its content from construction to destruction; its editing methods
 * change that tree and then call commit(). editEveryPage() runs a caller's edit on one page after
 * another, draws each result and saves the document to a new file.
 */
#include "pageeditor.h"

namespace test {

using namespace host::calls;

namespace {

bool isCover(PDEElement element)
{
    return PDEObjectGetType(element) == ElementType::Container &&
           PDEContainerGetMCTag(element) == ASAtomFromString(COVER_TAG);
}

int removeCoversIn(PDEContent content)
{
    int count = 0;
    // Runs backwards, because a removal shifts just the elements behind it, which have been
    // visited.
    for (int index = PDEContentGetNumElems(content) - 1; index >= 0; --index) {
        const PDEElement element = PDEContentGetElem(content, index);
        if (isCover(element)) {
            if (PDEContentGetNumElems(PDEContainerGetContent(element)) != 1)
                throw std::logic_error("A cover does not hold exactly one element.");
            PDEContentRemoveElem(content, index);
            ++count;
        } else if (PDEObjectGetType(element) == ElementType::Container) {
            count += removeCoversIn(PDEContainerGetContent(element));
        }
    }
    return count;
}

Held<PDEPath> makeRectangleOver(PDEElement element)
{
    const host::pdf::Rect box = host::pdf::fromFixed(PDEElementGetBBox(element));
    auto path = hold(PDEPathCreate());
    PDEPathSetData(path.get(), rectangleData(box.x0, box.y0, box.width(), box.height()));
    PDEPathSetPaintOp(path.get(), PaintOp::Fill);
    PDEElementSetClip(path.get(), PDEElementGetClip(element));
    return path;
}

} // namespace

PDEPathData rectangleData(double x, double y, double width, double height)
{
    return {static_cast<std::int32_t>(PathOp::Rectangle), FloatToASFixed(x), FloatToASFixed(y), FloatToASFixed(width),
            FloatToASFixed(height)};
}

// Page numbers start at 0. The ink and the graphics state need the Cos document and the content
// needs the page, so the members have to be declared with those two first.
PageEditor::PageEditor(const host::pdf::Document& document, int pageNumber)
    : m_cosDocument(PDDocGetCosDoc(document.handle())),
      m_page(PDDocAcquirePage(document.handle(), pageNumber), PDPageRelease), m_ink(makeInk()),
      m_overprint(hold(PDEExtGStateCreateNew(m_cosDocument))), m_content(PDPageAcquirePDEContent(page()))
{
    PDEExtGStateSetOverprint(m_overprint.get(), true);
}

PageEditor::~PageEditor()
{
    // The content goes back here, before m_page releases the page after this body.
    PDPageReleasePDEContent(page());
}

void PageEditor::addEmptyContainer()
{
    PDEContentAddElem(m_content, AFTER_LAST, hold(PDEContainerCreate(ASAtomFromString("Empty"))).get());
    commit();
}

int PageEditor::coverEverything()
{
    return coverAllIn(m_content);
}

int PageEditor::removeCovers()
{
    const int count = removeCoversIn(m_content);
    commit();
    return count;
}

Held<PDEContainer> PageEditor::makeCover(PDEElement element) const
{
    const ElementType type = PDEObjectGetType(element);
    // Text and paths keep their outline in a copy; for anything else, such as an image, a filled
    // bounding box stands in.
    const bool isCopied = type == ElementType::Text || type == ElementType::Path;
    const auto cover = isCopied ? hold(PDEElementCopy(element)) : makeRectangleOver(element);
    // Text has a graphics state for each run, so every run has to be inked.
    if (type == ElementType::Text)
        for (int run = 0; run < PDETextGetNumRuns(cover.get()); ++run)
            PDETextRunSetGState(cover.get(), run, inInk(PDETextGetGState(cover.get(), run)));
    else
        PDEElementSetGState(cover.get(), inInk(PDEElementGetGState(cover.get())));

    auto container = hold(PDEContainerCreate(ASAtomFromString(COVER_TAG)));
    // This has to stay the only element, as removeCoversIn() throws for a cover with any other
    // number.
    PDEContentAddElem(PDEContainerGetContent(container.get()), BEFORE_FIRST, cover.get());
    return container;
}

int PageEditor::coverAllIn(PDEContent content)
{
    int count = 0;
    // Runs backwards: a cover goes in behind its element, where the loop has already been, so it
    // is not covered in turn.
    for (int index = PDEContentGetNumElems(content) - 1; index >= 0; --index) {
        const PDEElement element = PDEContentGetElem(content, index);
        const ElementType type = PDEObjectGetType(element);
        if (type == ElementType::Container) {
            // Covers from an earlier call are left alone, but the elements below them get another.
            count += isCover(element) ? 0 : coverAllIn(PDEContainerGetContent(element));
        } else if (type != ElementType::Other) {
            try {
                PDEContentAddElem(content, index, makeCover(element).get());
                ++count;
            } catch (const HostError&) {
                // At the deepest place that a page can hold, a cover finds no room; the tools say so and go on.
            }
        }
    }
    commit();
    return count;
}

Held<PDEColorSpace> PageEditor::makeInk() const
{
    const auto function = hold(CosNewDict(m_cosDocument));
    const auto put = [&](const char* key, CosObj value) {
        CosDictPut(function.get(), ASAtomFromString(key), hold(value).get());
    };
    const auto numbers = [&](std::initializer_list<float> values) {
        const CosObj array = CosNewArray(m_cosDocument);
        for (const float value : values)
            CosArrayAppend(array, hold(CosNewFloat(m_cosDocument, value)).get());
        return array;
    };
    // An exponential function with exponent 1 blends linearly from white at tint 0 to (0, 0.7, 1)
    // at tint 1; half a tint gives (0.5, 0.85, 1).
    put("FunctionType", CosNewInteger(m_cosDocument, 2));
    put("N", CosNewInteger(m_cosDocument, 1));
    put("Domain", numbers({0, 1}));
    put("C0", numbers({1, 1, 1}));
    put("C1", numbers({0, 0.7f, 1}));

    const auto alternate = hold(PDEColorSpaceCreateFromName(ASAtomFromString("DeviceRGB")));
    const auto stream = hold(CosNewStream(m_cosDocument, "{}", function.get()));
    return hold(PDEColorSpaceCreate({ASAtomFromString(COVER_INK), alternate.get(), stream.get()}));
}

PDEGraphicState PageEditor::inInk(PDEGraphicState state) const
{
    state.fillColorSpec = state.strokeColorSpec = {m_ink.get(), {fixedOne}};
    state.extGState = m_overprint.get();
    return state;
}

std::vector<std::uint8_t> drawPage(host::pdf::Document& document, int pageNumber, int size)
{
    using host::pdf::Matrix;
    const host::pdf::Rect box = document.geometry(pageNumber).cropBox;
    // Moves the upper left corner of the crop box to the origin and flips y. With a box of 612 by
    // 792 and size 200, the corner (612, 0) becomes (612, -792) and then (200, 200); the
    // proportions are not kept.
    const Matrix fit =
        Matrix::translation(-box.x0, -box.y1).then(Matrix::scaling(size / box.width(), -size / box.height()));
    const std::size_t bytesPerRow = std::size_t{4} * size;
    std::vector<std::uint8_t> pixels(bytesPerRow * size);
    document.draw(pageNumber, fit, {size, size, bytesPerRow, pixels.data()});
    return pixels;
}

Path editEveryPage(const Path& file, const std::function<void(PageEditor&)>& edit)
{
    constexpr int DRAWING_SIZE = 200;
    host::pdf::Document document(file);
    for (int number = 0; number < document.pageCount(); ++number) {
        // Lives for one round, so page and content are released before the next page and before
        // the save.
        PageEditor page(document, number);
        edit(page);
        drawPage(document, number, DRAWING_SIZE);
    }
    const Path saved = scratchFile("edited.pdf");
    document.save(saved);
    return saved;
}

} // namespace test
