/*
 * Deletes the spot objects of a document in two passes. The first visits the pages and notes the
 * place of each object; the second removes them by those places, so the content must not change in
 * between. Each removal adds an undo entry, and the entries are registered together, also when the
 * work breaks off. The error of an unreadable page is held back until the readable pages have been
 * dealt with.
 */
#include "ocmdeletedesigner.h"

#include "guard.h"
#include "logutil/logutil.h"

bool OCMDeleteDesigner::collectTargets()
{
    const AVDoc document = activeDocument();
    const int pageCount = PDDocGetNumPages(AVDocGetPDDoc(document));
    for (int pageNumber = 0; pageNumber < pageCount; ++pageNumber) {
        try {
            const PageContent page(document, pageNumber);
            logutil::reportingOutOfMemory([&] { collectTargetsInContent(page.content(), pageNumber); });
        } catch (const HostError&) {
            // A later unreadable page replaces the error of an earlier one, so the last is what
            // gets raised. Failures of other types are not caught here and end the search at once.
            m_unreadablePage = std::current_exception();
        }
    }

    // With no targets, false would claim that the document holds none, which an unread page leaves
    // open. With targets, the error waits for deleteTargets.
    if (m_targets.empty() && m_unreadablePage)
        std::rethrow_exception(m_unreadablePage);
    return !m_targets.empty();
}

bool OCMDeleteDesigner::deleteTargets()
{
    registeringUndo(
        [this] {
            // Order matters within a page: of objects at indexes 7 and 3, removing 7 first leaves
            // the other at 3, while the reverse would shift 7 to 6.
            for (const deleteTarget& target : m_targets)
                logutil::reportingOutOfMemory([&] { deleteTargetFromPage(target); });
        },
        [this](WorkEnd end) { registerUndo(end); });

    // Raised only after the undo step is registered, so that what was removed can be brought back.
    if (m_unreadablePage)
        std::rethrow_exception(m_unreadablePage);
    return true;
}

// The targets come topmost first, so removing them in order never moves one that is still to go.
void OCMDeleteDesigner::collectTargetsInContent(PDEContent content, int pageNumber)
{
    walkBackward(content, [&](const ElementPlace& place) {
        if (!isSpotObject(place.element))
            return Walk::Enter;
        m_targets.push_back({place, pageNumber});
        // The object is not entered: whatever is nested in it goes with it, and an entry of its
        // own would point into a container already taken off the page.
        return Walk::Pass;
    });
}

void OCMDeleteDesigner::deleteTargetFromPage(const deleteTarget& target)
{
    const PageContent page(activeDocument(), target.pageNumber);
    // The entry waits until the object is off the page: undo would otherwise put back a copy of one that stayed.
    const Ref object = retain(target.element);
    // `object` holds its own reference, which keeps the element alive for the undo entry once the
    // content has let go of it.
    PDEContentRemoveElem(target.content, target.index);
    addUndoData(target, object);
    page.commit();
}

void OCMDeleteDesigner::addUndoData(const deleteTarget& target, Ref<PDEElement> removed)
{
    m_undoData.push_back({.newElement = std::move(removed),
                          .index = target.index,
                          .pageNumber = target.pageNumber,
                          .containerPath = target.containerPath});
}

void OCMDeleteDesigner::registerUndo(WorkEnd end)
{
    registerUndoRecord(activeDocument(), UNDO_TYPE_DELETE, std::move(m_undoData), end);
}
