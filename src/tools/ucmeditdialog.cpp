#include "ucmeditdialog.h"

#include "pagecontent.h"

#include <wx/intl.h>

UCMEditDialog::UCMEditDialog(wxWindow* parent, const wxString& title) : UCMDialog(parent, title)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(WINDOW_BORDER);
    createSpotColorControls(column);

    const int width = column->GetMinSize().x - WINDOW_BORDER;
    column->Prepend(createWrappedLabel(this, _("Please select the color for the specified object."), width),
                    columnItem());
    setContent(*this, column);
}

void UCMEditDialog::adjustCursor(AVPageView pageView, int x, int y)
{
    const PageContent page(pageView);
    const EditTarget target = m_designer.findTargetAt(page, AVPageViewDevicePointToPage(pageView, x, y));
    // Artwork is recoloured too, so the pointer says so over it as well.
    m_cursor->setCursor(OCMEditDesigner::canChangeColor(target) ? CURSOR_OVER_OBJECT : CURSOR_NOTHING_TO_PICK);
}

void UCMEditDialog::onClick(AVPageView pageView, int x, int y)
{
    m_designer.changeColorAt(pageView, x, y);
}
