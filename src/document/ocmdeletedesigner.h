#pragma once

#include "pagecontent.h"
#include "zqjundo.h"

#include <exception>

/// A spot object found on a page.
struct deleteTarget : ElementPlace
{
    int pageNumber = NO_PAGE;
};

/// The Delete All Added Objects tool's engine. One designer serves one run.
///
/// A page that the host cannot read does not keep the other pages from being cleared, but the run ends by raising
/// that page's error, since it may hold objects.
class OCMDeleteDesigner
{
public:
    /// Finds every spot object of the active document, hidden and nested ones too. True when there is one.
    bool collectTargets();

    /// Removes what collectTargets has just found, as one undo step. After a failure that step holds what was
    /// removed until then, and there is none when nothing was.
    bool deleteTargets();

private:
    void collectTargetsInContent(PDEContent content, int pageNumber);
    void deleteTargetFromPage(const deleteTarget& target);
    void addUndoData(const deleteTarget& target, Ref<PDEElement> removed);
    void registerUndo(WorkEnd end);

    std::vector<deleteTarget> m_targets;
    std::vector<ZQJUndoData> m_undoData;
    std::exception_ptr m_unreadablePage;
};
