#include "ucmmethoddialog.h"

#include "customnumericvalidator.h"
#include "customtextctrl.h"
#include "hostmodal.h"
#include "nativewindow.h"
#include "pagecontent.h"

#include <wx/intl.h>

namespace {

/// How much narrower than the window's content a text is, for the borders around it.
constexpr int GUIDE_MARGIN = 16;
constexpr int HINT_MARGIN = 32;
constexpr int PAGES_TEXT_WIDTH = 160;

} // namespace

void UCMMethodDialog::createControls(const wxString& manualGuide)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(createLabel(this, _("Please select the method to specify.")), columnItem());
    column->AddSpacer(WINDOW_BORDER);

    m_manualRadio = createRadio(_("Manual"), wxRB_GROUP);
    auto* manualSection = new wxBoxSizer(wxVERTICAL);
    manualSection->Add(m_manualRadio);
    column->Add(manualSection, columnItem(BLOCK_BORDER));

    m_automaticRadio = createRadio(_("Automatic"));
    auto* automaticSection = new GroupBox(this, m_automaticRadio);
    createAutomaticControls(automaticSection);
    column->Add(automaticSection, columnItem(BLOCK_BORDER).Expand());
    m_executeButton = createButton(this, _("Execute"), [this] { onExecute(); });

    column->AddSpacer(WINDOW_BORDER);
    createSpotColorControls(column);

    // The two long texts wrap to the width that everything else needs.
    const int width = column->GetMinSize().x;
    m_manualGuide = createWrappedLabel(this, manualGuide, width - GUIDE_MARGIN);
    manualSection->Add(m_manualGuide, columnItem(BLOCK_BORDER));
    m_pageRangeHint = createWrappedLabel(
        this, _("Please enter page range by using comma (,) or hyphen (-) as separators. (e.g.: 1,4,6-20)"),
        width - HINT_MARGIN);
    automaticSection->Add(m_pageRangeHint, columnItem(BLOCK_BORDER));
    automaticSection->Add(m_executeButton, columnItem(BLOCK_BORDER).Right());

    setContent(*this, column);
    restoreSettings(getDialogSetting());
}

void UCMMethodDialog::createAutomaticControls(wxSizer* section)
{
    createPageRangeControls(section);
}

void UCMMethodDialog::createPageRangeControls(wxSizer* sizer)
{
    m_pageRangeLabel = createLabel(this, _("Page Range:"));
    m_pageRangeRadios = {createRadio(_("All Pages"), wxRB_GROUP), createRadio(_("Odd Pages Only")),
                         createRadio(_("Even Pages Only")), createRadio(_("Pages:"))};
    m_pagesText = createNumericText(this, NUMERIC_FLAG_PAGE_RANGE, PAGES_TEXT_WIDTH);
    m_pagesText->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { storeSettings(); });

    const auto [all, odd, even, typed] = m_pageRangeRadios;
    const wxSizerFlags indented = wxSizerFlags().Border(wxLEFT | wxRIGHT, BLOCK_BORDER);
    sizer->Add(m_pageRangeLabel, columnItem(BLOCK_BORDER));
    sizer->Add(createRow({all, odd, even}), indented);
    sizer->Add(createRow({typed, m_pagesText}), indented);
}

wxRadioButton* UCMMethodDialog::createRadio(const wxString& label, long style)
{
    auto* radio = new wxRadioButton(this, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, style);
    radio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        updateEnableState();
        storeSettings();
    });
    return radio;
}

void UCMMethodDialog::restoreSettings(const TargetDialogSetting& setting)
{
    showSettings(setting);
    updateEnableState();
    platform::takeFocusFromControls(*this);
}

void UCMMethodDialog::showSettings(const TargetDialogSetting& setting)
{
    (setting.method == TargetMethod::Manual ? m_manualRadio : m_automaticRadio)->SetValue(true);
    m_pageRangeRadios.at(static_cast<std::size_t>(setting.pageRangeKind))->SetValue(true);
    m_pagesText->ChangeValue(wxString::FromUTF8(setting.pageRangeText));
}

TargetDialogSetting UCMMethodDialog::collectSettings() const
{
    return {.method = isManual() ? TargetMethod::Manual : TargetMethod::Automatic,
            .pageRangeKind = getPageRangeKind(),
            .pageRangeText = m_pagesText->GetValue().utf8_string()};
}

void UCMMethodDialog::storeSettings()
{
    setDialogSetting(collectSettings());
}

void UCMMethodDialog::updateEnableState()
{
    m_manualGuide->Enable(isManual());
    enableAutomaticControls(!isManual());
}

void UCMMethodDialog::enableAutomaticControls(bool enable)
{
    enablePageRangeControls(enable);
    m_executeButton->Enable(enable);
}

void UCMMethodDialog::enablePageRangeControls(bool enable)
{
    m_pageRangeLabel->Enable(enable);
    for (wxRadioButton* radio : m_pageRangeRadios)
        radio->Enable(enable);
    const bool typed = enable && getPageRangeKind() == PageRangeKind::Typed;
    m_pagesText->Enable(typed);
    m_pageRangeHint->Enable(typed);
}

void UCMMethodDialog::onExecute()
{
    if (!validateInput())
        return;
    runOnPages(getTargetPages());
    resetAfterRun();
    Close();
}

void UCMMethodDialog::resetAfterRun()
{
    restoreSettings({});
    storeSettings();
}

bool UCMMethodDialog::validateInput()
{
    return validatePageRange();
}

bool UCMMethodDialog::validatePageRange()
{
    if (getPageRangeKind() != PageRangeKind::Typed)
        return true;

    switch (CustomNumericValidator::checkPageRange(m_pagesText->GetValue(), 1, getPageCount())) {
    case PAGE_RANGE_VALID:
        return true;
    case PAGE_RANGE_EMPTY:
        showError(*this, _("Please enter the page range."));
        break;
    case PAGE_RANGE_FORMAT_ERROR:
        showError(*this, _("There is an error in the page range entered. Please enter the correct page range by using "
                           "comma (,) or hyphen (-) as separators. (e.g.: 1,4,6-20)"));
        break;
    case PAGE_RANGE_OUT_OF_BOUNDS:
        showError(*this, _("There is a page number that does not exist in the page range entered. Please enter an "
                           "existing page number."));
        break;
    }
    return false;
}

PageRangeKind UCMMethodDialog::getPageRangeKind() const
{
    const auto selected = std::ranges::find_if(m_pageRangeRadios, &wxRadioButton::GetValue);
    return static_cast<PageRangeKind>(selected - m_pageRangeRadios.begin());
}

std::vector<int> UCMMethodDialog::getTargetPages() const
{
    const PageRangeKind kind = getPageRangeKind();
    if (kind == PageRangeKind::Typed)
        return CustomNumericValidator::parsePageRange(m_pagesText->GetValue());

    const int pageCount = getPageCount();
    const int step = kind == PageRangeKind::All ? 1 : 2;
    std::vector<int> pages;
    for (int page = kind == PageRangeKind::Even ? 2 : 1; page <= pageCount; page += step)
        pages.push_back(page);
    return pages;
}

int UCMMethodDialog::getPageCount()
{
    return PDDocGetNumPages(AVDocGetPDDoc(activeDocument()));
}
