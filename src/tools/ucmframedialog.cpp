#include "ucmframedialog.h"

#include "guard.h"
#include "hostscopes.h"

#include <wx/intl.h>

UCMFrameDialog::UCMFrameDialog(wxWindow* parent, const wxString& title) : UCMMethodDialog(parent, title)
{
    createControls(_("Please specify a page in the document. An object will be created by the selected color."));
}

void UCMFrameDialog::adjustCursor(AVPageView pageView, int x, int y)
{
    const bool overPage = pageToPickAt(pageView, x, y) != NO_PAGE;
    m_cursor->setCursor(overPage ? CURSOR_OVER_PAGE : CURSOR_NOTHING_TO_PICK);
}

void UCMFrameDialog::onClick(AVPageView pageView, int x, int y)
{
    const int page = pageToPickAt(pageView, x, y);
    if (page == NO_PAGE)
        return;
    // A cover that fails halfway may already stand on the page: it gets its undo entry all the same, and is not
    // left over for the entry of the next click.
    registeringUndo([&] { m_designer.createFrame(page); }, [this](WorkEnd end) { m_designer.registerUndo(end); });
}

int UCMFrameDialog::pageToPickAt(AVPageView pageView, int x, int y) const
{
    return isManual() ? m_designer.getPageNumberAt(pageView, x, y) : NO_PAGE;
}

void UCMFrameDialog::runOnPages(const std::vector<int>& pages)
{
    coverPages(pages);
    showCompleted();
}

void UCMFrameDialog::coverPages(const std::vector<int>& pages)
{
    const WaitCursor busy;
    const auto coverEachPage = [&] {
        for (const int page : pages)
            m_designer.createFrame(page);
    };
    registeringUndo(coverEachPage, [this](WorkEnd end) { m_designer.registerUndo(end); });
}
