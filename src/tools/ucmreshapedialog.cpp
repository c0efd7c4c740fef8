/*
 * Turns tool events into calls on the designer, which holds the hit target and the edited path,
 * while the reshape mode itself lives in the environment. A cursor event settles the mode. A press
 * then records the target and may select, add, delete or convert. Drags move whatever that press
 * hit, in steps measured from the previous event, and the release commits the path if it changed.
 * Apart from a few guarded entry points, the methods use the designer without a check, so they may
 * run only between its creation and its destruction.
 */
#include "ucmreshapedialog.h"

#include "guard.h"
#include "picturebutton.h"
#include "zqjundo.h"

namespace {

/// A burst of zoom changes redraws the marks once, this long after the last.
constexpr int MARK_REFRESH_DELAY_MS = 500;

constexpr int GAP_ABOVE_BUTTONS = 8;
constexpr int GAP_BELOW_BUTTONS = 14;

// Derives both picture names from one base: "UP0016" gives "UP0016-2" and "UP0016-4".
PictureChoice::Option modeOption(const wxString& tip, const std::string& picture)
{
    return {tip, picture + "-2", picture + "-4"};
}

bool isHandle(std::string_view tag)
{
    return tag == TAG_HANDLE_V || tag == TAG_HANDLE_Y;
}

// Reads the environment, not the buttons. The two differ while Ctrl is held, because the button
// keeps the user's choice and the environment says Move.
ReshapeMode currentMode()
{
    return environment().getReshapeMode();
}

} // namespace

UCMReshapeDialog::UCMReshapeDialog(wxWindow* parent, const wxString& title) : UCMDialog(parent, title)
{
    createControls();
    m_modeButtons->setSelection(currentMode());
    m_refreshTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { onTimer(); });
}

void UCMReshapeDialog::createDesigner()
{
    m_designer.emplace();
}

void UCMReshapeDialog::destroyDesigner()
{
    // onTimer uses the designer without a check, so no pending refresh may outlive it. The
    // designer is reset in the final step because endReshape still needs it.
    m_refreshTimer.Stop();
    withFinalStep([this] { endReshape(); }, [this] { m_designer.reset(); });
}

void UCMReshapeDialog::endReshape()
{
    if (m_designer)
        m_designer->endReshape();
}

void UCMReshapeDialog::update(COMEnvironmentSubject*, int aspect)
{
    // The aspect is a set of bits, so it is masked and not compared. Undo data of another type
    // belongs to other work and is ignored.
    if (!m_designer || !(aspect & ASPECT_UNDO_REDO) || environment().getUndoData()->undoType != UNDO_TYPE_RESHAPE)
        return;
    m_designer->reloadFromUndo();
    m_designer->refreshDrafter();
}

void UCMReshapeDialog::doSelectPhase()
{
    switch (m_eventCode) {
    case EVENT_ADJUST_CURSOR:
        syncReshapeMode();
        m_cursor->setCursor(decideCursor());
        break;
    case EVENT_MOUSE_DOWN:
        onMouseDown();
        break;
    // A drag off the page is dropped without moving the remembered point. When the pointer comes
    // back, the next step covers the whole distance from the last point inside.
    case EVENT_MOUSE_DRAG:
        if (isInsidePage())
            onMouseDrag();
        break;
    // Handled off the page as well, since a path changed by earlier drags still has to be
    // committed.
    case EVENT_MOUSE_UP:
        onMouseUp();
        break;
    case EVENT_REFRESH:
        scheduleMarkRefresh();
        break;
    default:
        break;
    }
}

/// No release will reach the window now, so an edit that was begun could never be committed.
void UCMReshapeDialog::enterErrorPhase()
{
    endReshape();
}

void UCMReshapeDialog::createControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(createLabel(this, _("Please select a tool to edit anchor points.")), columnItem());
    column->AddSpacer(GAP_ABOVE_BUTTONS);

    m_modeButtons = new PictureChoice(
        this,
        {modeOption(_("Move"), "UP0016"), modeOption(_("Add/Delete"), "UP0017"), modeOption(_("Reshape"), "UP0018")},
        [this](int mode) { quietly([&] { onModeButton(static_cast<ReshapeMode>(mode)); }); });
    column->Add(m_modeButtons, columnItem());
    column->AddSpacer(GAP_BELOW_BUTTONS);
    setContent(*this, column);
}

void UCMReshapeDialog::onModeButton(ReshapeMode mode)
{
    // The buttons can be used without a designer. The choice is not lost then: syncReshapeMode
    // reads it from the buttons at the next cursor event.
    if (!m_designer)
        return;
    applyMode(mode);
    if (m_designer->hasSegments())
        m_designer->refreshDrafter();
}

// Needs a designer. Grabbed points are cleared on every call in Add/Delete mode, not only when the
// mode changes.
void UCMReshapeDialog::applyMode(ReshapeMode mode)
{
    environment().setReshapeMode(mode);
    if (mode == RESHAPE_MODE_ADD_DELETE)
        m_designer->clearGrabbedPoints();
}

// Brings the environment's mode into line with Ctrl and the buttons. With Convert chosen, pressing
// Ctrl changes Convert to Move without a redraw. Releasing it gives previous = Move and a current
// mode of Convert, so the drafter is refreshed. With Move chosen, nothing differs on release and
// no redraw follows.
void UCMReshapeDialog::syncReshapeMode()
{
    // Must be read before applyMode overwrites it, or the comparison below would never find a
    // change.
    const ReshapeMode previous = currentMode();
    const bool wasTemporary = std::exchange(m_temporaryMove, m_eventModifiers.modifierBit1);
    applyMode(m_temporaryMove ? RESHAPE_MODE_MOVE : static_cast<ReshapeMode>(m_modeButtons->getSelection()));
    if (wasTemporary && currentMode() != previous)
        m_designer->refreshDrafter();
}

// The first matching rule wins, so being off the page overrides any target. Whatever no rule
// names, such as a handle in Add/Delete mode or an empty spot, gets the ordinary reshape cursor.
UCMCursorCode UCMReshapeDialog::decideCursor() const
{
    if (!isInsidePage())
        return CURSOR_NOT_ALLOWED;

    const ReshapeTargetInfo target = hitTest();
    if (target.tag == TAG_OBJECT && !OCMReshapeDesigner::canReshape(target))
        return CURSOR_NOT_ALLOWED;
    if (currentMode() == RESHAPE_MODE_ADD_DELETE && target.tag == TAG_ANCHOR_POINT)
        return m_designer->canDeleteAnchor() ? CURSOR_DELETE_ANCHOR : CURSOR_NOT_ALLOWED;
    if (currentMode() == RESHAPE_MODE_ADD_DELETE && target.tag == TAG_FRAME_LINE)
        return CURSOR_ADD_ANCHOR;
    if (currentMode() == RESHAPE_MODE_CONVERT && (target.tag == TAG_ANCHOR_POINT || isHandle(target.tag)))
        return CURSOR_CONVERT_ANCHOR;
    return CURSOR_RESHAPE;
}

ReshapeTargetInfo UCMReshapeDialog::hitTest() const
{
    return OCMReshapeDesigner::hitTest(m_eventPageView, m_eventX, m_eventY, OBJECT_AND_MARK_TAG_LIST);
}

bool UCMReshapeDialog::isInsidePage() const
{
    return OCMReshapeDesigner::isInsidePage(m_eventPageView, m_eventX, m_eventY);
}

// Makes each drag a step from the last one: with x going 100, 104, 110, the steps are 4 and 6, not
// 4 and 10.
void UCMReshapeDialog::rememberDragPoint()
{
    m_eventPrevX = m_eventX;
    m_eventPrevY = m_eventY;
}

void UCMReshapeDialog::onMouseDown()
{
    const ReshapeTargetInfo target = hitTest();
    // Cleared before anything is selected, so that pressAnchor and onMouseDrag later learn about
    // this press alone.
    m_designer->setSelectionChanged(false);
    // Stored for the rest of the gesture: the drag methods take their tag from here and do not
    // test the pointer position again.
    m_designer->setHitTarget(target);
    m_designer->beginReshape();
    rememberDragPoint();

    // A handle has no branch of its own here. Its press is only remembered, and dragHandle does
    // the work. A press on nothing drops the selection.
    if (OCMReshapeDesigner::canReshape(target))
        m_designer->selectObject();
    else if (target.tag == TAG_FRAME_LINE && currentMode() == RESHAPE_MODE_ADD_DELETE)
        m_designer->addAnchorAt(m_eventPageView, m_eventX, m_eventY);
    else if (target.tag == TAG_ANCHOR_POINT)
        pressAnchor();
    else if (target.tag.empty())
        m_designer->resetSelection();
}

// In Add/Delete mode the anchor is deleted if that is allowed, and is never selected. In Convert
// mode a press that changes the selection stops there; converting takes a press on an anchor that
// was already selected.
void UCMReshapeDialog::pressAnchor()
{
    if (currentMode() == RESHAPE_MODE_ADD_DELETE) {
        if (m_designer->canDeleteAnchor())
            m_designer->deleteAnchorAt();
        return;
    }
    m_designer->selectAnchorAt();
    if (currentMode() == RESHAPE_MODE_CONVERT && !m_designer->isSelectionChanged())
        m_designer->convertGrabbedAnchor(false);
}

void UCMReshapeDialog::onMouseDrag()
{
    // The press that grabs an anchor only selects it.
    if (!m_designer->isAnchorGrabbed() || m_designer->isSelectionChanged())
        return;

    // Both points are kept in device coordinates and converted through the same page view, so
    // their difference is a distance on the page.
    const ASFixedPoint previous = AVPageViewDevicePointToPage(m_eventPageView, m_eventPrevX, m_eventPrevY);
    const ASFixedPoint current = AVPageViewDevicePointToPage(m_eventPageView, m_eventX, m_eventY);
    // The tag comes from the press, so the pointer may run ahead of the anchor or handle without
    // losing it.
    const std::string_view tag = m_designer->getHitTarget().tag;
    if (tag == TAG_ANCHOR_POINT)
        dragAnchor(previous, current);
    else if (isHandle(tag))
        dragHandle(previous, current);

    m_designer->refreshDrafter();
    rememberDragPoint();
}

// Move shifts the anchor itself. In other modes the drag pulls handles out of it, so an anchor
// that lacks either one is converted first to give moveHandleBy something to move.
void UCMReshapeDialog::dragAnchor(ASFixedPoint previous, ASFixedPoint current)
{
    const auto [dx, dy] = offsetBetween(previous, current);
    if (currentMode() == RESHAPE_MODE_MOVE) {
        m_designer->moveAnchorBy(dx, dy);
        return;
    }
    if (!m_designer->hasBothHandles())
        m_designer->convertGrabbedAnchor(true);
    m_designer->moveHandleBy(dx, dy, TAG_ANCHOR_POINT, true);
}

// Rotation is given both positions, since an offset alone does not say where the handle was. The
// other modes need only the offset.
void UCMReshapeDialog::dragHandle(ASFixedPoint previous, ASFixedPoint current)
{
    const std::string_view tag = m_designer->getHitTarget().tag;
    if (currentMode() == RESHAPE_MODE_MOVE) {
        m_designer->rotateOppositeHandle(previous, current, tag);
        return;
    }
    const auto [dx, dy] = offsetBetween(previous, current);
    m_designer->moveHandleBy(dx, dy, tag, false);
}

void UCMReshapeDialog::onMouseUp()
{
    m_designer->refreshDrafter();
    // A click that only selected something leaves the path unchanged and commits nothing.
    if (m_designer->isPathChanged())
        m_designer->commitReshape();
}

void UCMReshapeDialog::scheduleMarkRefresh()
{
    // Starting a running timer restarts it: requests at 0, 200 and 400 ms lead to a single refresh
    // at about 900 ms.
    m_refreshTimer.StartOnce(MARK_REFRESH_DELAY_MS);
}

void UCMReshapeDialog::onTimer()
{
    m_designer->updateMarkSizes();
    m_designer->refreshDrafter();
}
