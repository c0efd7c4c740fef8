#pragma once

#include "sdkviewer.h"

#include <memory>
#include <vector>

struct AVUndoRec
{
    const AVUndoHandler* handler = nullptr;
    void* data = nullptr;
    int step = 0; ///< entries of one step are undone together
};

namespace host {

/// One document's history. What an entry does is its handler's business.
class UndoList
{
public:
    /// Drops the entries that could be redone.
    void add(const AVUndoHandler& handler, void* data);

    /// Operations nest. Ending one that was not begun raises.
    void beginOperation();
    void endOperation();
    bool isOperationOpen() const { return m_openOperations > 0; }

    bool canUndo() const;
    bool canRedo() const;

    /// Only when they can. They raise when a handler fails, and leave the list at the entry that failed.
    void undo();
    void redo();

    /// Releases every entry. To be called while the document is still open.
    void clear();

private:
    void dropFrom(std::size_t position);

    std::vector<std::unique_ptr<AVUndoRec>> m_entries;
    std::size_t m_done = 0; ///< how many of the entries are in effect
    int m_openOperations = 0;
    int m_step = 0;
};

} // namespace host
