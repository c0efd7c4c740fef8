#pragma once

#include "comenvironment.h"
#include "controls.h"
#include "ucmcursor.h"
#include "ucmphasemachine.h"

#include <wx/frame.h>

#include <vector>

class SliderField;
class wxBitmapComboBox;

/// The base of the tool windows: a frame that floats over the document, observes the settings, and offers the
/// spot-colour block. Its close box hides it and gives the host its previous tool back.
class UCMDialog : public wxFrame, public COMEnvironmentObserver, public UCMPhaseMachine
{
public:
    UCMDialog(wxWindow* parent, const wxString& title);
    ~UCMDialog() override;

    /// Keeps the spot-colour block, if there is one, in step with the list of colours.
    void update(COMEnvironmentSubject* subject, int aspect) override;

protected:
    /// Adds the colour, tint and overprint controls to a vertical sizer, showing getColorSetting(). A window that
    /// calls it overrides the two hooks below.
    void createSpotColorControls(wxSizer* sizer);
    /// The same controls in a frame with a title.
    wxSizer* createObjectColorGroup();
    /// The tool's colour choice, from the settings store.
    virtual ToolColorSetting getColorSetting() const { return {}; }
    /// Stores the tool's colour choice. Called at once for every change, also for each valid tint that is typed.
    virtual void onColorSettingChanged(const ToolColorSetting&) {}

    /// See hostmodal.h, which also has showError and confirm.
    int showMessage(const wxString& message, const wxString& caption, long style);
    /// Tells the user that a run went well.
    void showCompleted();

    UCMCursor* m_cursor = &UCMCursor::getInstance();

private:
    void onClose();

    // ucmdialog_color.cpp
    void updateSpotColorList();
    void restoreColorSelection();
    void setSpotColorSelection(const ToolColorSetting& color);
    void notifyColorSettingChanged();
    void onManageSpotColor();

    wxBitmapComboBox* m_spotColorCombo = nullptr;
    /// One for each entry of the combo box.
    std::vector<int> m_spotColorIDs;
    SliderField* m_tint = nullptr;
    wxCheckBox* m_overprintCheck = nullptr;
};
