#include "hostscopes.h"

#include "guard.h"
#include "pagecontent.h"

namespace {

int waitCursorDepth = 0;

}

WaitCursor::WaitCursor()
{
    AVSysSetCursor(AVSysGetStandardCursor(WAIT_CURSOR));
    ++waitCursorDepth;
}

WaitCursor::~WaitCursor()
{
    if (--waitCursorDepth == 0)
        quietly([] { AVSysSetCursor(AVSysGetStandardCursor(ARROW_CURSOR)); });
}

UndoOperation::UndoOperation(AVDoc document) : m_document(document)
{
    AVDocBeginUndoOperation(m_document);
    environment().setDrafting(true);
}

UndoOperation::~UndoOperation()
{
    environment().setDrafting(false);
    quietly([this] { AVDocEndUndoOperation(m_document); });
}

PageViewOperation::PageViewOperation(AVPageView view) : m_view(view)
{
    AVPageViewBeginOperation(m_view);
}

PageViewOperation::~PageViewOperation()
{
    quietly([this] { AVPageViewEndOperation(m_view); });
}
