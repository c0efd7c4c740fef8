#include "zqjundo.h"

#include "guard.h"
#include "logutil/logutil.h"
#include "pagecontent.h"

#include <memory>
#include <set>

namespace {

enum class Direction
{
    Undo,
    Redo,
};

/// What a replay takes off the page and what it puts there. Either may be null.
struct Exchange
{
    PDEElement outgoing;
    PDEElement incoming;
};

ZQJUndoRecord& recordOf(AVUndo undo)
{
    return *static_cast<ZQJUndoRecord*>(AVUndoGetData(undo));
}

Exchange exchangeFor(const ZQJUndoData& entry, UndoGroup group, Direction direction)
{
    Exchange exchange{entry.oldElement, entry.newElement};
    if (group == UNDO_GROUP_DELETED)
        exchange = {entry.newElement, nullptr};
    if (direction == Direction::Undo)
        std::swap(exchange.outgoing, exchange.incoming);
    return exchange;
}

bool fitsPage(const ZQJUndoData& entry, Exchange exchange, PDEContent pageContent)
{
    const ContainerPath& path = entry.containerPath;
    if (exchange.outgoing)
        return findElementAt(pageContent, path, entry.index) == exchange.outgoing;
    if (entry.index > 0)
        return findElementAt(pageContent, path, entry.index - 1) != nullptr;
    if (path.empty())
        return true;
    const PDEElement parent = findElementAt(pageContent, {path.begin(), path.end() - 1}, path.back());
    return parent && isContainer(parent);
}

void replayEntry(ZQJUndoData& entry, UndoGroup group, Direction direction)
{
    // An entry that was skipped on the way there is skipped on the way back.
    if (entry.inEffect == (direction == Direction::Redo))
        return;

    const PageContent page(activeDocument(), entry.pageNumber);
    const Exchange exchange = exchangeFor(entry, group, direction);
    if (!fitsPage(entry, exchange, page.content())) {
        logutil::writeMessage(logutil::LEVEL_ERROR, __FILE__, __LINE__,
                              "Skipped an undo entry that no longer fits page %d", page.number() + 1);
        return;
    }

    const PDEContent content = resolveContainerPath(page.content(), entry.containerPath);
    if (exchange.incoming)
        PDEContentAddElem(content, exchange.outgoing ? entry.index : entry.index - 1, exchange.incoming);
    if (exchange.outgoing)
        PDEContentRemoveElem(content, entry.index);
    entry.inEffect = direction == Direction::Redo;
    page.commit();
}

void cleanPageMarks(int pageNumber)
{
    const PageContent page(currentDocument(), pageNumber);
    removeEditingMarks(page.content());
    page.commit();
}

bool replay(ZQJUndoRecord& record, Direction direction)
{
    auto& [entries, undoType] = record;
    if (entries.empty())
        return true;

    // Marks left on any of these pages would go on showing objects that are no longer there.
    std::set<int> pages;
    for (const ZQJUndoData& entry : entries)
        pages.insert(entry.pageNumber);
    std::ranges::for_each(pages, cleanPageMarks);

    const UndoGroup group = getUndoGroup(undoType);
    if (group == UNDO_GROUP_NONE)
        return true;

    // Undo runs backward, so that each entry meets the page as its own change left it.
    for (std::size_t step = 0; step < entries.size(); ++step)
        replayEntry(entries[direction == Direction::Undo ? entries.size() - 1 - step : step], group, direction);

    if (group == UNDO_GROUP_REPLACED)
        environment().notifyUndoRedo(&record);
    return true;
}

bool undoProc(AVUndo undo)
{
    return replay(recordOf(undo), Direction::Undo);
}

bool redoProc(AVUndo undo)
{
    return replay(recordOf(undo), Direction::Redo);
}

/// What can be undone can be redone.
bool canUndoProc(AVUndo undo)
{
    return getUndoGroup(recordOf(undo).undoType) != UNDO_GROUP_NONE;
}

void releaseProc(AVUndo undo)
{
    delete &recordOf(undo);
}

} // namespace

const AVUndoHandler gUndoHandler{
    .type = PRODUCT_NAME,
    .canUndo = ASCallbackCreate<canUndoProc>(),
    .undo = ASCallbackCreate<undoProc>(),
    .canRedo = ASCallbackCreate<canUndoProc>(),
    .redo = ASCallbackCreate<redoProc>(),
    .release = ASCallbackCreate<releaseProc>(),
};

UndoGroup getUndoGroup(UndoType undoType)
{
    switch (undoType) {
    case UNDO_TYPE_SPOT:
    case UNDO_TYPE_FREE:
    case UNDO_TYPE_OBJECT:
    case UNDO_TYPE_FRAME:
        return UNDO_GROUP_ADDED;
    case UNDO_TYPE_EDIT:
    case UNDO_TYPE_SIMPLE_PATH:
    case UNDO_TYPE_RESHAPE:
        return UNDO_GROUP_REPLACED;
    case UNDO_TYPE_DELETE:
        return UNDO_GROUP_DELETED;
    }
    return UNDO_GROUP_NONE;
}

void registerUndoRecord(AVDoc document, UndoType undoType, std::vector<ZQJUndoData>&& entries)
{
    auto record = std::make_unique<ZQJUndoRecord>(std::exchange(entries, {}), undoType);
    AVUndoNew(document, &gUndoHandler, record.get());
    static_cast<void>(record.release()); // comes back in releaseProc
}

bool removeEditingMarks(PDEContent content)
{
    return removeContainersByTag(content, EDITING_MARK_TAGS);
}
