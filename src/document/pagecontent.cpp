#include "pagecontent.h"

#include "guard.h"
#include "logutil/logutil.h"

AVDoc activeDocument()
{
    const AVDoc document = AVAppGetActiveDoc();
    logutil::require(document != nullptr, ERROR_UNEXPECTED, "AVAppGetActiveDoc() != NULL");
    return document;
}

AVDoc currentDocument()
{
    const AVDoc document = environment().getActiveDoc();
    logutil::require(document != nullptr, ERROR_UNEXPECTED, "getActiveDoc() != NULL");
    return document;
}

Page::Page(AVDoc document, int number)
    : m_document(AVDocGetPDDoc(document)), m_number(number), m_page(PDDocAcquirePage(m_document, number))
{
}

Page::Page(AVPageView view) : Page(AVPageViewGetAVDoc(view), AVPageViewGetPageNum(view)) {}

Page::~Page()
{
    quietly([this] { PDPageRelease(m_page); });
}

PageContent::~PageContent()
{
    quietly([this] { PDPageReleasePDEContent(handle()); });
}

void Page::commit() const
{
    PDPageSetPDEContent(handle());
    PDPageNotifyContentsDidChange(handle());
}
