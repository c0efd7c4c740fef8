#pragma once

#include "pagecontent.h"
#include "zqjundo.h"

/// The Whole Page tool's engine: covers pages of the active document. Its page numbers start at 1.
class OCMFrameDesigner
{
public:
    /// Puts a spot object over the page's crop box, above everything else.
    bool createFrame(int pageNumber);

    /// The page on view when the device point lies strictly inside its crop box, otherwise NO_PAGE.
    int getPageNumberAt(AVPageView view, int x, int y) const;

    /// Makes the frames created since the last call one undo step, if need be an empty one. Due after a failed run
    /// too, which gets a step only when it created a frame.
    void registerUndo(WorkEnd end = WorkEnd::Completed);

private:
    void appendObjectContainer(PDEContent content, PDEElement element, int pageNumber);

    std::vector<ZQJUndoData> m_undoData;
};
