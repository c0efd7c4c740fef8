#pragma once

#include "comcolorinfo.h"
#include "comenvironmentsubject.h"
#include "ucmmodaldialog.h"

#include <wx/listctrl.h>

/// The list of spot colours, from which they are added, changed and deleted. Every change goes through the settings
/// store, and the list follows the store.
class UCMColorManagementPanel : public UCMModalDialog, public COMEnvironmentObserver
{
public:
    explicit UCMColorManagementPanel(wxWindow* parent);
    ~UCMColorManagementPanel() override;

    void update(COMEnvironmentSubject* subject, int aspect) override;

private:
    wxWindow* createList();
    wxSizer* createButtonRow();
    void fillList();
    int colorIDOf(long item) const;

    void onKey(wxKeyEvent& event);
    void onItemSelected(int colorID);
    void onItemDeselected(int colorID);

    void addColor();
    void editColor(int colorID);
    std::vector<int> selectedUserColors() const;
    void deleteColors();

    wxListView* m_listCtrl = nullptr;
    wxButton* m_deleteButton = nullptr;
    /// Of the item that was selected last. The Delete button follows it, however many are selected.
    int m_selectedColorID = COLOR_ID_NONE;
};
