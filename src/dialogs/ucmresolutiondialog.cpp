/*
 * Edits one number of the settings store with a slider. The slider must exist before the stored
 * value is loaded into it, and the value goes back through the save action of OK. In between,
 * changes are merely logged.
 */
#include "ucmresolutiondialog.h"

#include "comenvironment.h"
#include "logutil/logutil.h"

#include <wx/intl.h>

namespace {

constexpr int SLIDER_WIDTH = 200;

} // namespace

UCMResolutionDialog::UCMResolutionDialog(wxWindow* parent) : UCMModalDialog(parent, _("Contour Decision of Object"))
{
    createControls();
    loadResolution();
}

void UCMResolutionDialog::createControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(createLabel(this, _("Contour Decision:")), columnItem());

    m_resolution = new SliderField(this, {MIN_RESOLUTION, MAX_RESOLUTION, SLIDER_WIDTH});
    // One handler serves both events of the field, and loading logs by a call of its own.
    m_resolution->onEntered = m_resolution->onSettled = [this] { logResolution(); };
    column->Add(m_resolution);

    wxSizer* ends = createEndLabels(this, _("Rough"), _("Strict"));
    // As wide as the slider, so that the two words stand under its ends.
    ends->SetMinSize(SLIDER_WIDTH, wxDefaultCoord);
    column->Add(ends, wxSizerFlags().Border(wxLEFT, CONTROL_BORDER));

    setContentBesideButtons(column, [this] { saveResolution(); });
}

void UCMResolutionDialog::loadResolution()
{
    m_resolution->setValue(environment().getResolution());
    logResolution();
}

void UCMResolutionDialog::logResolution() const
{
    logutil::writeDetail("Resolution is %d", m_resolution->getValue());
}

void UCMResolutionDialog::saveResolution()
{
    environment().setResolution(m_resolution->getValue());
}
