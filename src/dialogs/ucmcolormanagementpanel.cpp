/*
 * Lists the spot colours with a swatch and a name each, and lets the user add, change and delete
 * them. The rows are filled from the environment's list and carry the colour IDs, which the event
 * handlers use in place of row numbers. Changes go to the environment, directly or through the
 * edit dialog, and the panel, attached as an observer, fills the list again when it is notified.
 */
#include "ucmcolormanagementpanel.h"

#include "comenvironment.h"
#include "picturebutton.h"
#include "pictures.h"
#include "ucmcoloreditpanel.h"

#include <wx/imaglist.h>
#include <wx/intl.h>

namespace {

// The values are the column positions, so they must match the order of the InsertColumn calls.
enum Column
{
    SWATCH_COLUMN,
    NAME_COLUMN,
};

// In pixels.
constexpr int MIN_LIST_WIDTH = 248;
/// What a title bar needs beside the title.
constexpr int TITLE_BUTTONS_WIDTH = 120;
constexpr int LIST_HEIGHT = 300;
constexpr int ROW_HEIGHT = 33;
constexpr int SWATCH_SIZE = 30;
constexpr int SWATCH_COLUMN_WIDTH = 40;
constexpr int LIST_FRAME_WIDTH = 6;
constexpr int SCROLL_BAR_WIDTH = 18;

int nameColumnWidth(const wxListCtrl& list)
{
    // Nine rows take 297 pixels and fit into 300; ten take 330 and need a scroll bar. In a list
    // 248 wide, the name column then shrinks from 202 to 184, which keeps a horizontal scroll bar
    // away.
    const bool scrolls = list.GetItemCount() * ROW_HEIGHT >= LIST_HEIGHT;
    return list.GetMinWidth() - LIST_FRAME_WIDTH - SWATCH_COLUMN_WIDTH - (scrolls ? SCROLL_BAR_WIDTH : 0);
}

// A reserved name is marked as such even if the colour is built in, as that test comes first.
wxString listName(const COMColorInfo& color)
{
    const wxString name = wxString::FromUTF8(color.getColorName());
    // The tools do not offer such a colour, which only an older settings file can hold, until it is renamed.
    if (isReservedColorantName(color.getColorName()))
        return name + _(" [Reserved Name]");
    return isBuiltInColor(color.getColorID()) ? name + _(" [Default]") : name;
}

/// The top edge of a swatch below another is a pixel thicker.
int addSwatch(wxImageList& swatches, const COMColorInfo& color)
{
    wxImage swatch = createFramedSwatch(color, SWATCH_SIZE);
    // Row 0 is already black from the frame, so blackening row 1 makes the edge two pixels thick.
    // The first swatch has none above it and keeps the thin edge.
    if (swatches.GetImageCount() > 0)
        swatch.SetRGB(wxRect(0, 1, SWATCH_SIZE, 1), 0, 0, 0);
    return swatches.Add(wxBitmap(swatch));
}

} // namespace

UCMColorManagementPanel::UCMColorManagementPanel(wxWindow* parent) : UCMModalDialog(parent, _("Manage Spot Color"))
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(createList(), wxSizerFlags(1).Expand());
    column->Add(createButtonRow(), columnItem(BLOCK_BORDER).Expand());
    setContent(*this, column, 0);
    // Uses both the list and the Delete button, so it has to follow their creation.
    fillList();
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) { onKey(event); });

    setAspectMask(ASPECT_SPOT_COLOR_LIST);
    // Attached last, when the controls that update() works on exist and the mask is set.
    environment().attach(this);
}

UCMColorManagementPanel::~UCMColorManagementPanel()
{
    // Otherwise the environment would keep a pointer to a destroyed panel.
    environment().detach(this);
}

// The list is refilled and not replaced: a colour is changed while the list is still handling the double click.
void UCMColorManagementPanel::update(COMEnvironmentSubject*, int)
{
    fillList();
}

wxWindow* UCMColorManagementPanel::createList()
{
    // Wide enough for the title as well: a title of 200 pixels gives a list of 320.
    const int width = std::max(MIN_LIST_WIDTH, GetTextExtent(GetTitle()).x + TITLE_BUTTONS_WIDTH);
    m_listCtrl = new wxListView(this, wxID_ANY, wxDefaultPosition, {width, LIST_HEIGHT},
                                wxLC_REPORT | wxLC_NO_HEADER | wxLC_HRULES);
    m_listCtrl->InsertColumn(SWATCH_COLUMN, wxString(), wxLIST_FORMAT_LEFT, SWATCH_COLUMN_WIDTH);
    // Gets its width in fillList, since that depends on whether the rows need a scroll bar.
    m_listCtrl->InsertColumn(NAME_COLUMN, wxString());

    m_listCtrl->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& event) { editColor(colorIDOf(event.GetIndex())); });
    m_listCtrl->Bind(wxEVT_LIST_ITEM_SELECTED,
                     [this](wxListEvent& event) { onItemSelected(colorIDOf(event.GetIndex())); });
    m_listCtrl->Bind(wxEVT_LIST_ITEM_DESELECTED,
                     [this](wxListEvent& event) { onItemDeselected(colorIDOf(event.GetIndex())); });
    return m_listCtrl;
}

wxSizer* UCMColorManagementPanel::createButtonRow()
{
    auto* addButton = new PictureButton(this, loadPicture("UB0013-n.png"), _("Add"), [this] { addColor(); });
    m_deleteButton = new PictureButton(this, loadPicture("UB0014-n.png"), _("Delete"), [this] { deleteColors(); });
    m_deleteButton->SetBitmapDisabled(loadPicture("UB0014-d.png"));

    wxBoxSizer* row = createRow({addButton, m_deleteButton});
    row->InsertStretchSpacer(1);
    return row;
}

void UCMColorManagementPanel::fillList()
{
    m_listCtrl->DeleteAllItems();
    // The selection is gone with the old rows, so there is nothing to delete until a row is
    // selected again.
    m_deleteButton->Disable();

    auto* swatches = new wxImageList(SWATCH_SIZE, SWATCH_SIZE);
    // The control takes ownership and frees the list it was assigned before. Starting with an
    // empty one on each fill keeps old swatches from piling up.
    m_listCtrl->AssignImageList(swatches, wxIMAGE_LIST_SMALL);
    for (const COMColorInfo& color : environment().getSpotColorList()) {
        const long item = m_listCtrl->InsertItem(m_listCtrl->GetItemCount(), addSwatch(*swatches, color));
        m_listCtrl->SetItem(item, NAME_COLUMN, listName(color));
        // Ties the row to its colour, so that the handlers do not depend on the order of the rows.
        m_listCtrl->SetItemData(item, color.getColorID());
    }
    m_listCtrl->SetColumnWidth(NAME_COLUMN, nameColumnWidth(*m_listCtrl));
}

int UCMColorManagementPanel::colorIDOf(long item) const
{
    return static_cast<int>(m_listCtrl->GetItemData(item));
}

// The toolkit answers Escape only in a dialog that has a button for it.
void UCMColorManagementPanel::onKey(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE)
        finish();
    else
        event.Skip();
}

void UCMColorManagementPanel::onItemSelected(int colorID)
{
    m_selectedColorID = colorID;
    m_deleteButton->Enable(!isBuiltInColor(colorID));
}

void UCMColorManagementPanel::onItemDeselected(int colorID)
{
    // When the selection moves from colour 5 to colour 7, the event for 7 may arrive first. The
    // late one for 5 then no longer matches and leaves the button as it was set for 7.
    if (colorID == m_selectedColorID)
        m_deleteButton->Disable();
}

void UCMColorManagementPanel::addColor()
{
    // The limit is checked before the dialog opens, so the user does not define a colour that
    // cannot be added.
    if (std::ssize(environment().getSpotColorList()) < MAX_SPOT_COLOR_COUNT)
        editColor(COLOR_ID_NONE);
    else
        showError(*this, _("The maximum number of spot colors that can be registered has been reached. Delete "
                           "unnecessary spot colors first then try again."));
}

void UCMColorManagementPanel::editColor(int colorID)
{
    UCMColorEditPanel dialog(this, colorID == COLOR_ID_NONE);
    // Has to come before run(), which shows the dialog with whatever has been loaded.
    dialog.loadColor(colorID);
    dialog.run();
}

std::vector<int> UCMColorManagementPanel::selectedUserColors() const
{
    std::vector<int> colorIDs;
    for (long item = m_listCtrl->GetFirstSelected(); item != wxNOT_FOUND; item = m_listCtrl->GetNextSelected(item))
        colorIDs.push_back(colorIDOf(item));
    // The button goes by the row selected last, so a multiple selection may still include built-in
    // colours. They are dropped here and never deleted.
    std::erase_if(colorIDs, isBuiltInColor);
    return colorIDs;
}

void UCMColorManagementPanel::deleteColors()
{
    if (!confirm(*this, _("Is it OK to delete the selected spot color?"), _("Delete")))
        return;
    // The IDs are collected before the first deletion, because a deletion can lead to update(),
    // which rebuilds the rows and loses the selection.
    for (const int colorID : selectedUserColors()) {
        if (!environment().deleteSpotColor(colorID)) {
            showError(*this, _("Failed to delete the spot color."));
            // The first failure ends the loop; colours deleted before it stay deleted.
            return;
        }
    }
}
