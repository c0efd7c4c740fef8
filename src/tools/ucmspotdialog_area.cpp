/*
 * Lets the user draw a target area or pick existing objects in the select phase. Ctrl has two
 * meanings, told apart by the drafter: it picks while nothing is drafted, and closes the area once
 * one is open. Closing cuts the area and moves on to the specify phase.
 */
#include "ucmspotdialog.h"

bool UCMSpotDialog::isPicking() const
{
    return m_eventModifiers.modifierBit1 && m_ocmSpotDesigner->isDrafterEmpty();
}

UCMCursorCode UCMSpotDialog::pickingCursor() const
{
    // The first picked object fixes the page. Later picks must be on that one.
    const bool isOnRightPage =
        m_selectedTargets.empty() ||
        OCMSpotDesigner::isPointInViewPage(m_eventPageView, m_eventX, m_eventY, m_selectedTargets.front().pageNumber);
    const bool canPick = isOnRightPage && OCMSpotDesigner::pickObjectAtPoint(m_eventPageView, m_eventX, m_eventY);
    return canPick ? CURSOR_ARROW : CURSOR_NOT_ALLOWED;
}

// With Ctrl, any place on the page can close the area once it has enough points. Without it, the
// pointer must be on the scope.
UCMCursorCode UCMSpotDialog::areaCursor() const
{
    if (!isEventOnTargetPage())
        return CURSOR_NOT_ALLOWED;
    if (m_eventModifiers.modifierBit1)
        return m_ocmSpotDesigner->hasEnoughPoints() ? CURSOR_SPOT_CLOSE_AREA : CURSOR_NOT_ALLOWED;
    return isEventOnScope() ? CURSOR_SPOT_CLOSE_AREA : CURSOR_SPOT_AREA;
}

void UCMSpotDialog::onSelectAdjustCursor()
{
    m_eventCursor = isPicking() ? pickingCursor() : areaCursor();
}

void UCMSpotDialog::onSelectMouseDown()
{
    if (!isEventOnTargetPage())
        return;

    if (isPicking()) {
        validateSelection();
        toggleTarget(OCMSpotDesigner::hitTestObject(m_eventPageView, m_eventX, m_eventY));
    } else if (!m_eventModifiers.modifierBit1) {
        // Also keeps the selection outlines out of the picture that is cut.
        clearSelection();
        m_ocmSpotDesigner->beginScope(m_eventPageView, m_eventX, m_eventY);
    } else if (isEventOnScope()) {
        closeArea();
    }
}

void UCMSpotDialog::onSelectMouseDrag()
{
    // dispatch has just put the default cursor back, so it is worked out again for each drag.
    onSelectAdjustCursor();
    if (!m_eventModifiers.modifierBit1 && !m_ocmSpotDesigner->isDrafterEmpty() && isEventOnTargetPage())
        m_ocmSpotDesigner->addScopeDragPoint(m_eventPageView, m_eventX, m_eventY);
}

void UCMSpotDialog::onSelectMouseUp()
{
    const bool isOnPage = isEventOnTargetPage();
    if (!isOnPage)
        m_eventCursor = CURSOR_NOT_ALLOWED;
    if (m_ocmSpotDesigner->isDrafterEmpty())
        return;

    const WaitCursor waitCursor;
    // Flushed before the tests below, so that they see the points of the last drag too.
    m_ocmSpotDesigner->flushScopeDragPoints();
    if (isOnPage && (isEventOnScope() || (m_eventModifiers.modifierBit1 && m_ocmSpotDesigner->hasEnoughPoints())))
        closeArea();
    else
        m_ocmSpotDesigner->initDrafter();
}

void UCMSpotDialog::closeArea()
{
    const WaitCursor waitCursor;
    m_ocmSpotDesigner->cutClosedScope();
    // Set after the cut, so a cut that throws does not request the specify phase.
    m_nextPhase = PHASE_SPECIFY;
}

void UCMSpotDialog::onSelectDeleteKey()
{
    m_ocmSpotDesigner->cancelScope();
}

void UCMSpotDialog::onSelectUndo()
{
    const WaitCursor waitCursor;
    onSelectDeleteKey();
}

void UCMSpotDialog::onSelectUndoAll()
{
    m_ocmSpotDesigner->discardScope();
}

void UCMSpotDialog::onSelectToolDeactivated()
{
    m_ocmSpotDesigner->discardScope();
    clearSelection();
}
