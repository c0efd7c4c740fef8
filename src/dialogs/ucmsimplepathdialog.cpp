/*
 * Previews a path simplification on the page while the dialog is open, with the designer doing the
 * work on the targets it was given. Slider and preview box lead to simplifyPaths() or
 * resetPaths(), and the zoom box changes just the view. OK simplifies once more and commits,
 * whereas cancelling puts the paths back before the dialog ends.
 */
#include "ucmsimplepathdialog.h"

#include "hostscopes.h"

#include <wx/intl.h>
#include <wx/slider.h>

namespace {

constexpr int SLIDER_FEW = 0;
constexpr int SLIDER_MANY = 10;
constexpr int SLIDER_WIDTH = 300;

/// In points.
constexpr double TOLERANCE_PER_STEP = 0.5;

} // namespace

UCMSimplePathDialog::UCMSimplePathDialog(wxWindow* parent) : UCMModalDialog(parent, _("Adjust Number of Anchor Points"))
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(createAnchorGroup(), columnItem(WINDOW_BORDER).Expand());
    column->Add(createCheckRow(), wxSizerFlags().Border(wxLEFT, WINDOW_BORDER));
    column->AddSpacer(WINDOW_BORDER);
    column->Add(createButtonRow(), columnItem(WINDOW_BORDER).Right());
    setContent(*this, column);

    // Takes the place of wxDialog's own close handling, so that a close request also restores the
    // paths.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { onCancel(); });
}

void UCMSimplePathDialog::setTargets(const std::vector<TargetPathElementStruct>& targets, AVPageView pageView)
{
    m_designer.setTargets(targets, pageView);
}

wxSizer* UCMSimplePathDialog::createAnchorGroup()
{
    auto* group = new GroupBox(this, _("Anchor Points"));

    m_slider = new wxSlider(this, wxID_ANY, SLIDER_MANY, SLIDER_FEW, SLIDER_MANY, wxDefaultPosition,
                            {SLIDER_WIDTH, wxDefaultCoord});
    // This event comes once a movement has ended, not at each step of a drag, so the paths are not
    // recomputed all the way along.
    m_slider->Bind(wxEVT_SCROLL_CHANGED, [this](wxScrollEvent&) { onSliderChanged(); });
    group->Add(m_slider, columnItem().Expand());

    wxSizer* ends = createEndLabels(this, _("Few"), _("Many"));
    group->Add(ends, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, WINDOW_BORDER));
    return group;
}

wxSizer* UCMSimplePathDialog::createCheckRow()
{
    m_previewCheck = createCheckBox(this, _("Preview "), [this] { onPreviewChanged(); });
    // SetValue sends no event, so the box starts checked without running a simplification.
    m_previewCheck->SetValue(true);
    m_viewWholeCheck = createCheckBox(this, _("View Whole"), [this] { onViewWhole(); });

    wxBoxSizer* row = createRow({m_previewCheck, m_viewWholeCheck});
    // Position 1 lies between the two boxes.
    row->InsertSpacer(1, WINDOW_BORDER);
    return row;
}

wxSizer* UCMSimplePathDialog::createButtonRow()
{
    return createRow(
        {createButton(this, _("OK"), [this] { onOk(); }), createCancelButton(_("Cancel"), [this] { onCancel(); })});
}

double UCMSimplePathDialog::getEpsilon() const
{
    // The scale is reversed, as more points mean less tolerance: the initial 10 gives 0, 7 gives
    // 1.5 points and 0 gives 5 points.
    return (SLIDER_MANY - m_slider->GetValue()) * TOLERANCE_PER_STEP;
}

void UCMSimplePathDialog::simplifyPaths()
{
    const WaitCursor busy;
    m_designer.simplifyPaths(getEpsilon());
}

void UCMSimplePathDialog::onSliderChanged()
{
    if (m_previewCheck->GetValue())
        simplifyPaths();
}

void UCMSimplePathDialog::onPreviewChanged()
{
    if (m_previewCheck->GetValue())
        simplifyPaths();
    else
        m_designer.resetPaths();
}

void UCMSimplePathDialog::onViewWhole()
{
    if (m_viewWholeCheck->GetValue())
        m_designer.zoomToTargets();
    else
        m_designer.restoreView();
}

void UCMSimplePathDialog::onOk()
{
    // Needed even after a preview, because with the preview off the page still holds the
    // unsimplified paths.
    simplifyPaths();
    m_designer.commit();
    finish();
}

// Should the originals not come back, the dialog stays, so that the preview does not stay on the page without an undo.
void UCMSimplePathDialog::onCancel()
{
    m_designer.resetPaths();
    finish();
}
