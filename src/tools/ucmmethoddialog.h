#pragma once

#include "ucmdialog.h"

#include <wx/radiobut.h>

#include <array>

class CustomTextCtrl;

/// What the Object and Whole Page windows share: the choice between Manual, which works on what is clicked, and
/// Automatic, which runs over a range of pages and then closes the window.
class UCMMethodDialog : public UCMDialog
{
protected:
    using UCMDialog::UCMDialog;

    /// For the constructor of the final class: builds the window and shows the stored options.
    void createControls(const wxString& manualGuide);

    bool isManual() const { return m_manualRadio->GetValue(); }
    /// Stores the options as the controls show them.
    void storeSettings();

    virtual TargetDialogSetting getDialogSetting() const = 0;
    virtual void setDialogSetting(const TargetDialogSetting& setting) = 0;

    /// Works on the pages, numbered from 1, as one undo step, and tells the user how it went.
    virtual void runOnPages(const std::vector<int>& pages) = 0;

    // For a window with controls of its own at the top of the Automatic section. Overrides call these too.
    virtual void createAutomaticControls(wxSizer* section);
    virtual void enableAutomaticControls(bool enable);
    virtual void showSettings(const TargetDialogSetting& setting);
    virtual TargetDialogSetting collectSettings() const;
    /// Tells the user what is wrong.
    virtual bool validateInput();

private:
    void createPageRangeControls(wxSizer* sizer);
    wxRadioButton* createRadio(const wxString& label, long style = 0);
    void restoreSettings(const TargetDialogSetting& setting);
    void updateEnableState();
    void enablePageRangeControls(bool enable);
    void onExecute();
    void resetAfterRun();

    PageRangeKind getPageRangeKind() const;
    bool validatePageRange();
    std::vector<int> getTargetPages() const;
    static int getPageCount();

    wxRadioButton* m_manualRadio = nullptr;
    wxStaticText* m_manualGuide = nullptr;
    wxRadioButton* m_automaticRadio = nullptr;
    wxButton* m_executeButton = nullptr;

    wxStaticText* m_pageRangeLabel = nullptr;
    /// In the order of PageRangeKind.
    std::array<wxRadioButton*, 4> m_pageRangeRadios{};
    CustomTextCtrl* m_pagesText = nullptr;
    wxStaticText* m_pageRangeHint = nullptr;
};
