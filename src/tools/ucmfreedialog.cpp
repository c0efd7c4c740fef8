#include "ucmfreedialog.h"

#include "guard.h"
#include "pictures.h"
#include "toolregistry.h"

#include <wx/intl.h>

UCMFreeDialog::UCMFreeDialog(wxWindow* parent, const wxString& title) : UCMDialog(parent, title)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(WINDOW_BORDER);
    column->Add(createLineColorControls());
    column->AddSpacer(WINDOW_BORDER);
    column->Add(createObjectColorGroup(), wxSizerFlags().Expand());

    const wxString message =
        _("Please specify a target area in the document. An object will be created by the selected color.");
    column->Prepend(createWrappedLabel(this, message, column->GetMinSize().x - WINDOW_BORDER), columnItem());
    setContent(*this, column);
}

void UCMFreeDialog::createDesigner()
{
    m_designer.emplace();
    if (m_currentPhase == PHASE_ERROR)
        initPhaseState();
    m_cursor->setCursor(CURSOR_ADD_VERTEX);
}

void UCMFreeDialog::closeShapeIfPossible()
{
    const RefreshPause pause;
    if (m_designer)
        m_designer->closeShape();
}

void UCMFreeDialog::discardShape()
{
    if (m_designer)
        withFinalStep([this] { m_designer->removeAllPoints(); }, [this] { m_designer.reset(); });
}

wxSizer* UCMFreeDialog::createLineColorControls()
{
    wxStaticText* label = createLabel(this, _("Line Color:"));
    m_lineColorCombo = createPaletteCombo(this);
    m_lineColorCombo->SetSelection(environment().getFreeLineColorIndex());
    m_lineColorCombo->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { onLineColorSelected(); });
    return createRow({label, m_lineColorCombo});
}

void UCMFreeDialog::onLineColorSelected()
{
    environment().setFreeLineColorIndex(m_lineColorCombo->GetSelection());
}

void UCMFreeDialog::doSelectPhase()
{
    if (m_eventCode == EVENT_MOUSE_DOWN)
        onMouseDown();
    else if (m_eventCode == EVENT_ADJUST_CURSOR)
        onAdjustCursor();
    else if (m_eventCode == EVENT_DELETE_KEY)
        onDeleteKey();
}

void UCMFreeDialog::onMouseDown()
{
    if (m_eventModifiers.modifierBit1 || isNearStartPoint())
        closeShapeIfPossible();
    else if (canAddPoint())
        m_designer->addPoint(m_eventPageView, m_eventX, m_eventY);
}

void UCMFreeDialog::onAdjustCursor()
{
    if (m_eventModifiers.modifierBit1)
        m_cursor->setCursor(m_designer->canClose() ? CURSOR_CLOSE_SHAPE : CURSOR_NOT_ALLOWED);
    else if (isNearStartPoint())
        m_cursor->setCursor(CURSOR_CLOSE_SHAPE);
    else
        m_cursor->setCursor(canAddPoint() ? CURSOR_ADD_VERTEX : CURSOR_NOT_ALLOWED);
}

void UCMFreeDialog::onDeleteKey()
{
    // The key's event has no point of its own: this is where the pointer was last seen.
    if (canAddPoint())
        m_designer->removeLastPoint();
}

bool UCMFreeDialog::isNearStartPoint() const
{
    return m_designer->isNearStartPoint(m_eventPageView, m_eventX, m_eventY);
}

bool UCMFreeDialog::canAddPoint() const
{
    return m_designer->canAddPointAt(m_eventPageView, m_eventX, m_eventY);
}
