#pragma once

#include "contentwalk.h"
#include "guard.h"

#include <vector>

enum UndoType
{
    UNDO_TYPE_SPOT = 1,
    UNDO_TYPE_FREE = 2,
    UNDO_TYPE_OBJECT = 3,
    UNDO_TYPE_FRAME = 4,
    UNDO_TYPE_EDIT = 5,
    UNDO_TYPE_DELETE = 6,
    UNDO_TYPE_SIMPLE_PATH = 7,
    UNDO_TYPE_RESHAPE = 8,
};

enum UndoGroup
{
    UNDO_GROUP_ADDED = 0,
    UNDO_GROUP_REPLACED = 1,
    UNDO_GROUP_DELETED = 2,
    UNDO_GROUP_NONE = 255,
};

/// One changed element. It names the very objects that stand or stood on the page, never copies of them: that is
/// how a replay knows that it takes out nothing else. An object that an entry holds is not changed afterwards.
struct ZQJUndoData
{
    Ref<PDEElement> newElement{}; ///< what was added, what took another's place, or what was deleted
    Ref<PDEElement> oldElement{}; ///< what was replaced
    int index = 0;                ///< with the record's earlier entries applied and its later ones not
    int pageNumber = 0;
    ContainerPath containerPath{};
    bool inEffect = true; ///< false while undone; kept by the handler
};

/// One step of the host's undo list.
struct ZQJUndoRecord
{
    std::vector<ZQJUndoData> entries; ///< in the order in which the changes were made
    UndoType undoType;
};

extern const AVUndoHandler gUndoHandler;

UndoGroup getUndoGroup(UndoType undoType);

/// How the work that an undo step records came to its end.
enum class WorkEnd
{
    Completed,
    Failed,
};

/// Hands the entries to the document's undo list as one step, and leaves `entries` empty. Work that completed gets
/// its step if need be without entries; work that failed only when it changed something, so that the next Undo takes
/// back the last real change.
void registerUndoRecord(AVDoc document, UndoType undoType, std::vector<ZQJUndoData>&& entries,
                        WorkEnd end = WorkEnd::Completed);

/// Runs `work` and then `registerStep(WorkEnd::Completed)`. When `work` fails, `registerStep(WorkEnd::Failed)` runs
/// instead, and the failure goes on to the caller.
template <typename Work, typename RegisterStep>
void registeringUndo(Work&& work, RegisterStep&& registerStep)
{
    try {
        work();
    } catch (...) {
        quietly([&] { registerStep(WorkEnd::Failed); });
        throw;
    }
    registerStep(WorkEnd::Completed);
}

/// Removes the Reshape tool's marks and the Spot tool's selection outlines. True when there were any.
bool removeEditingMarks(PDEContent content);
