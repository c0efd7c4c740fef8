#pragma once

// States of the host that are entered for a while and must be left again, whatever happens meanwhile.

#include "sdk.h"

/// The busy cursor. The arrow comes back when the outermost one ends.
class WaitCursor
{
public:
    WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor();
};

/// The host undo operation around work that is drafted on a page over several user actions. The settings store's
/// drafting flag is set for exactly as long.
class UndoOperation
{
public:
    explicit UndoOperation(AVDoc document);
    UndoOperation(const UndoOperation&) = delete;
    UndoOperation& operator=(const UndoOperation&) = delete;
    ~UndoOperation();

private:
    AVDoc m_document;
};

/// Several changes of a page view that are drawn as one.
class PageViewOperation
{
public:
    explicit PageViewOperation(AVPageView view);
    PageViewOperation(const PageViewOperation&) = delete;
    PageViewOperation& operator=(const PageViewOperation&) = delete;
    ~PageViewOperation();

private:
    AVPageView m_view;
};
