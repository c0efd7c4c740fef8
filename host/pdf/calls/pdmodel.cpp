// The tables PDModel and PagePDEContent.

#include "engine/drawing.h"
#include "openfile.h"
#include "sdkhost.h"

namespace host::calls {

using namespace pdf;

namespace {

// The geometry comes from the file by page number, not from the page object, and serves both the
// crop box and the rotation.
PageGeometry geometryOf(PDPage handle)
{
    const Page& page = resolve<Page>(handle);
    return page.document().file().geometry(page.number());
}

} // namespace

CosDoc PDDocGetCosDoc(PDDoc document)
{
    // Both handles stand for the same `OpenFile`.
    return lend<CosDoc>(&resolve<OpenFile>(document));
}

int PDDocGetNumPages(PDDoc document)
{
    return resolve<OpenFile>(document).file().pageCount();
}

std::uint32_t PDDocGetPermissions(PDDoc document)
{
    // The two permissions are granted together or not at all.
    return resolve<OpenFile>(document).file().allowsChanges() ? PERMISSION_EDIT | PERMISSION_EDIT_CONTENT : 0;
}

PDPage PDDocAcquirePage(PDDoc document, int pageNumber)
{
    Page& page = resolve<OpenFile>(document).page(pageNumber);
    // Counterpart of the `releasePage` call in `PDPageRelease`.
    page.acquirePage();
    return lend<PDPage>(&page);
}

void PDPageRelease(PDPage page)
{
    resolve<Page>(page).releasePage();
}

ASFixedRect PDPageGetCropBox(PDPage page)
{
    return toFixed(geometryOf(page).cropBox);
}

int PDPageGetRotate(PDPage page)
{
    return geometryOf(page).rotation;
}

void PDPageNotifyContentsDidChange(PDPage page)
{
    // Setting the content has told the view already.
    resolve<Page>(page);
}

void PDPageDrawContents(PDPage handle, const ASFixedMatrix& matrix, const PDBitmap& bitmap)
{
    const Page& page = resolve<Page>(handle);
    // Drawing asks for `fileForDrawing`, not the `file` that the other calls read. The bitmap is
    // made white first, and a drawing that runs out of time raises HostError.
    drawContents(page.document().fileForDrawing(page.number()), page.number(), fromFixed(matrix), bitmap);
}

PDEContent PDPageAcquirePDEContent(PDPage page)
{
    // The content is lent to the caller, who gives it up through `PDPageReleasePDEContent`.
    return lend<PDEContent>(&resolve<Page>(page).acquireContent());
}

void PDPageReleasePDEContent(PDPage page)
{
    resolve<Page>(page).releaseContent();
}

void PDPageSetPDEContent(PDPage handle)
{
    Page& page = resolve<Page>(handle);
    // The caller names no content, so the document receives the page itself and works from that.
    page.document().setContent(page);
}

} // namespace host::calls
