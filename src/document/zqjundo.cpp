#include "zqjundo.h"

#include "guard.h"
#include "logutil/logutil.h"
#include "pagecontent.h"

#include <algorithm>
#include <memory>
#include <optional>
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

/// Where the entry applies now, or nothing when it no longer fits the page. The marks that are taken off before a
/// replay may have stood before the element when it was recorded: what the entry takes out is then found lower down,
/// and never anything else in its place.
std::optional<int> findPlace(const ZQJUndoData& entry, Exchange exchange, PDEContent content)
{
    const int count = content ? PDEContentGetNumElems(content) : 0;
    if (!content || entry.index < 0)
        return std::nullopt;
    if (!exchange.outgoing)
        return entry.index <= count ? std::optional(entry.index) : std::nullopt;

    for (int index = std::min(entry.index, count - 1); index >= 0; --index) {
        if (PDEContentGetElem(content, index) == exchange.outgoing)
            return index;
    }
    return std::nullopt;
}

void replayEntry(ZQJUndoData& entry, UndoGroup group, Direction direction)
{
    // An entry that was skipped on the way there is skipped on the way back.
    if (entry.inEffect == (direction == Direction::Redo))
        return;

    const PageContent page(activeDocument(), entry.pageNumber);
    const Exchange exchange = exchangeFor(entry, group, direction);
    const PDEContent content = findContentAt(page.content(), entry.containerPath);
    const std::optional<int> index = findPlace(entry, exchange, content);
    if (!index) {
        logutil::writeMessage(logutil::LEVEL_ERROR, __FILE__, __LINE__,
                              "Skipped an undo entry that no longer fits page %d", page.number() + 1);
        return;
    }

    if (exchange.incoming)
        PDEContentAddElem(content, exchange.outgoing ? *index : *index - 1, exchange.incoming);
    if (exchange.outgoing)
        PDEContentRemoveElem(content, *index);
    // The way back starts from where the element was found.
    entry.index = *index;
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

void registerUndoRecord(AVDoc document, UndoType undoType, std::vector<ZQJUndoData>&& entries, WorkEnd end)
{
    if (end == WorkEnd::Failed && entries.empty())
        return;
    auto record = std::make_unique<ZQJUndoRecord>(std::exchange(entries, {}), undoType);
    AVUndoNew(document, &gUndoHandler, record.get());
    static_cast<void>(record.release()); // comes back in releaseProc
}

bool removeEditingMarks(PDEContent content)
{
    return removeContainersByTag(content, EDITING_MARK_TAGS);
}
