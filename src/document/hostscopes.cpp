/*
 * Enters a state of the host in each constructor and leaves it in the destructor, so that an
 * exception in between cannot leave it on. The host calls in the destructors run through
 * `quietly`, because an exception that escaped from there would end the program.
 */
#include "hostscopes.h"

#include "comenvironment.h"
#include "guard.h"
#include "hostcursor.h"

namespace {

int waitCursorDepth = 0;

}

WaitCursor::WaitCursor()
{
    showHostCursor(WAIT_CURSOR);
    // Counted only after the host call: if that throws, no destructor runs to count down again.
    ++waitCursorDepth;
}

WaitCursor::~WaitCursor()
{
    // With two cursors nested, the inner end takes the depth from 2 to 1 and changes nothing; the
    // outer one reaches 0.
    if (--waitCursorDepth == 0)
        quietly([] { showHostCursor(ARROW_CURSOR); });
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
