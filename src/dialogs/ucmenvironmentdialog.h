#pragma once

#include "ucmmodaldialog.h"

#include <wx/bmpcbox.h>

/// The preferences: the colours and sizes of the Spot tool's marks. Only OK writes them to the settings store.
class UCMEnvironmentDialog : public UCMModalDialog
{
public:
    explicit UCMEnvironmentDialog(wxWindow* parent);

private:
    void createControls();
    wxSizer* createColorSettings();
    wxSizer* createSizeSettings();
    wxBitmapComboBox* addColorCombo(wxSizer& group, const wxString& label);
    /// `names` are those of the large, the medium and the small size.
    wxBitmapComboBox* addSizeCombo(wxSizer& group, const wxString& label, const std::vector<wxString>& names);
    void loadSettings();
    void saveSettings();

    wxBitmapComboBox* m_rangeLineColorCombo = nullptr;
    wxBitmapComboBox* m_insideColorCombo = nullptr;
    wxBitmapComboBox* m_outsideColorCombo = nullptr;
    wxBitmapComboBox* m_outlineColorCombo = nullptr;
    wxBitmapComboBox* m_dotSizeCombo = nullptr;
    wxBitmapComboBox* m_lineWeightCombo = nullptr;
    wxBitmapComboBox* m_outlineWeightCombo = nullptr;
};
