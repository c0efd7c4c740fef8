/*
 * Keeps undo entries in one list, which m_done splits into those in effect and, behind them, those
 * that can be redone. Entries added during one operation share a step number, and undo and redo go
 * on until that number changes.
 */
#include "undolist.h"

namespace host {
namespace {

using UndoProc = bool (*AVUndoHandler::*)(AVUndo);

/// A procedure that the handler lacks has no objection.
bool ask(AVUndoRec& entry, UndoProc member)
{
    const auto proc = entry.handler->*member;
    return !proc || proc(&entry);
}

/// Menus ask after every event, so a handler that fails here has just answered no.
bool permits(AVUndoRec& entry, UndoProc question)
{
    try {
        return ask(entry, question);
    } catch (...) {
        return false;
    }
}

} // namespace

void UndoList::add(const AVUndoHandler& handler, void* data)
{
    dropFrom(m_done);
    if (!isOperationOpen())
        ++m_step;
    m_entries.push_back(std::make_unique<AVUndoRec>(&handler, data, m_step));
    ++m_done;
}

void UndoList::beginOperation()
{
    // Only the outermost begin starts a step, so entries added in nested operations are undone
    // together with it.
    if (m_openOperations++ == 0)
        ++m_step;
}

void UndoList::endOperation()
{
    if (!isOperationOpen())
        throw HostError("No undo operation is open.");
    --m_openOperations;
}

bool UndoList::canUndo() const
{
    // Only the newest entry is asked, even when its step has several.
    return !isOperationOpen() && m_done > 0 && permits(*m_entries[m_done - 1], &AVUndoHandler::canUndo);
}

bool UndoList::canRedo() const
{
    return !isOperationOpen() && m_done < m_entries.size() && permits(*m_entries[m_done], &AVUndoHandler::canRedo);
}

void UndoList::undo()
{
    // m_done drops only after the handler has agreed, so an entry that fails still counts as in
    // effect. With steps 1, 2, 2 all done, m_done goes from 3 to 1.
    for (const int step = m_entries[m_done - 1]->step; m_done > 0 && m_entries[m_done - 1]->step == step; --m_done)
        if (!ask(*m_entries[m_done - 1], &AVUndoHandler::undo))
            throw HostError("The change could not be undone.");
}

void UndoList::redo()
{
    for (const int step = m_entries[m_done]->step; m_done < m_entries.size() && m_entries[m_done]->step == step;
         ++m_done)
        if (!ask(*m_entries[m_done], &AVUndoHandler::redo))
            throw HostError("The change could not be redone.");
}

void UndoList::clear()
{
    // Reset before the entries go, so that m_done never exceeds their number while release
    // callbacks run.
    m_done = 0;
    dropFrom(0);
}

void UndoList::dropFrom(std::size_t position)
{
    while (m_entries.size() > position) {
        // Taken off the list first, yet kept alive until its release callback has returned.
        const std::unique_ptr<AVUndoRec> entry = std::move(m_entries.back());
        m_entries.pop_back();
        if (entry->handler->release)
            entry->handler->release(entry.get());
    }
}

} // namespace host
