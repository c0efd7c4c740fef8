#include "ucmobjectdialog.h"

#include "guard.h"
#include "hostmodal.h"
#include "hostscopes.h"

#include <wx/intl.h>

UCMObjectDialog::UCMObjectDialog(wxWindow* parent, const wxString& title) : UCMMethodDialog(parent, title)
{
    createControls(_("Please specify an object in the document. An object will be created on the specified object by "
                     "the selected color."));
}

void UCMObjectDialog::createAutomaticControls(wxSizer* section)
{
    createTargetObjectControls(section);
    UCMMethodDialog::createAutomaticControls(section);
}

void UCMObjectDialog::createTargetObjectControls(wxSizer* sizer)
{
    const auto store = [this] { storeSettings(); };
    m_targetObjectLabel = createLabel(this, _("Target Object:"));
    m_textCheck = createCheckBox(this, _("Text"), store);
    m_graphicCheck = createCheckBox(this, _("Graphic"), store);
    m_imageCheck = createCheckBox(this, _("Image"), store);

    sizer->Add(m_targetObjectLabel, columnItem(BLOCK_BORDER));
    sizer->Add(createRow({m_textCheck, m_graphicCheck, m_imageCheck}),
               wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, BLOCK_BORDER));
}

void UCMObjectDialog::enableAutomaticControls(bool enable)
{
    enableTargetObjectControls(enable);
    UCMMethodDialog::enableAutomaticControls(enable);
}

void UCMObjectDialog::enableTargetObjectControls(bool enable)
{
    m_targetObjectLabel->Enable(enable);
    for (wxCheckBox* check : {m_textCheck, m_graphicCheck, m_imageCheck})
        check->Enable(enable);
}

void UCMObjectDialog::showSettings(const TargetDialogSetting& setting)
{
    UCMMethodDialog::showSettings(setting);
    m_textCheck->SetValue(setting.text);
    m_graphicCheck->SetValue(setting.graphic);
    m_imageCheck->SetValue(setting.image);
}

TargetDialogSetting UCMObjectDialog::collectSettings() const
{
    TargetDialogSetting setting = UCMMethodDialog::collectSettings();
    setting.text = m_textCheck->GetValue();
    setting.graphic = m_graphicCheck->GetValue();
    setting.image = m_imageCheck->GetValue();
    return setting;
}

bool UCMObjectDialog::validateInput()
{
    return validateTargetObject() && UCMMethodDialog::validateInput();
}

bool UCMObjectDialog::validateTargetObject()
{
    if (!getTargetObjectTypes().empty())
        return true;
    showError(*this, _("Please select a target object, text, graphic or image."));
    return false;
}

std::vector<ElementType> UCMObjectDialog::getTargetObjectTypes() const
{
    std::vector<ElementType> types;
    if (m_textCheck->GetValue())
        types.push_back(ElementType::Text);
    if (m_graphicCheck->GetValue())
        types.push_back(ElementType::Path);
    if (m_imageCheck->GetValue())
        types.insert(types.end(), {ElementType::Image, ElementType::Form});
    return types;
}

void UCMObjectDialog::runOnPages(const std::vector<int>& pages)
{
    if (colorPages(pages) > 0)
        showCompleted();
    else
        showMessage(_("The target object does not exist."), GetTitle(), wxOK | wxICON_ERROR);
}

int UCMObjectDialog::colorPages(const std::vector<int>& pages)
{
    const WaitCursor busy;
    const std::vector<ElementType> types = getTargetObjectTypes();
    int createdCount = 0;
    const auto colorEachPage = [&] {
        for (const int page : pages)
            createdCount += m_designer.colorObjectsInContent(types, PageContent(activeDocument(), page - 1));
    };
    registeringUndo(colorEachPage, [this](WorkEnd end) { m_designer.registerUndo(end); });
    return createdCount;
}

void UCMObjectDialog::adjustCursor(AVPageView pageView, int x, int y)
{
    m_cursor->setCursor(isManual() && isOverObject(pageView, x, y) ? CURSOR_OVER_OBJECT : CURSOR_NOTHING_TO_PICK);
}

bool UCMObjectDialog::isOverObject(AVPageView pageView, int x, int y) const
{
    const PageContent page(pageView);
    return m_designer.collectTargetsAt(page, AVPageViewDevicePointToPage(pageView, x, y)).element != nullptr;
}

void UCMObjectDialog::onClick(AVPageView pageView, int x, int y)
{
    if (isManual())
        m_designer.colorObjectAt(pageView, x, y);
}
