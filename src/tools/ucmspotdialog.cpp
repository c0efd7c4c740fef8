/*
 * Runs the Specify Spot window as a set of phases: select, specify and error. Each working phase
 * looks up its event in a table, and dispatch calls the handler found there after checking the
 * drafted objects. Handlers share the designer, the event fields and m_eventCursor, and ask for a
 * phase change through m_nextPhase. A failure while something is drafted is raised again as
 * ERROR_UNEXPECTED, which the error phase reports before a fresh designer is made.
 */
#include "ucmspotdialog.h"

#include "guard.h"
#include "hostmodal.h"
#include "logutil/logutil.h"

#include <wx/intl.h>

namespace {

wxString errorText(int code)
{
    switch (code) {
    case ERROR_TARGET_TOO_SMALL:
    case ERROR_SEGMENTATION_FAILED:
        return _("Cannot extract a spot from the target area specified.\nPlease specify another target area.");
    case ERROR_OUT_OF_MEMORY:
        return _("Out-of-memory error occurred.\nPlease change the Contour Decision of Object setting to Rough side or "
                 "make the target area smaller.");
    case ERROR_UNEXPECTED:
        return _("An operation which cannot continue processing was detected. All the Specify Spot operation will be "
                 "canceled.\nPlease do not operate an object during the operation to specify spot.");
    default:
        return _("Unknown Error");
    }
}

} // namespace

void UCMSpotDialog::createDesigner()
{
    // Replaces any designer that is still held. exitErrorPhase relies on this to drop the state of
    // the failed work.
    m_ocmSpotDesigner = logutil::reportingOutOfMemory([] { return std::make_unique<OCMSpotDesigner>(); });
    m_cursor->setCursor(CURSOR_SPOT_AREA);
}

void UCMSpotDialog::deleteDesigner()
{
    m_selectedTargets.clear();
    m_ocmSpotDesigner.reset();
    initPhaseState();
}

// Both phase tables have a row for this event, so the current phase decides how its work is wound
// up. Without an active document nothing is posted.
void UCMSpotDialog::cancelSpecify()
{
    if (environment().getActiveDoc())
        postCommand(EVENT_TOOL_DEACTIVATED);
}

void UCMSpotDialog::postCommand(UCMDialogEvent code)
{
    postEvent(code, AVDocGetPageView(currentDocument()));
}

void UCMSpotDialog::update(COMEnvironmentSubject* subject, int aspect)
{
    UCMDialog::update(subject, aspect);

    // Settings can change while no designer exists, and an empty drafter has nothing to recolor.
    if ((aspect & ASPECT_ENVIRONMENT_SETTING) && m_ocmSpotDesigner && !m_ocmSpotDesigner->isDrafterEmpty()) {
        m_ocmSpotDesigner->recolorScope();
        m_ocmSpotDesigner->recolorDrafter();
        m_ocmSpotDesigner->updateDrafterLineWidth();
        m_ocmSpotDesigner->recolorMarkers();
    }
}

void UCMSpotDialog::enterSelectPhase()
{
    setPhaseControls(PHASE_SELECT);
    // Filled in only when no event has supplied a view yet; an existing one is kept.
    if (!m_eventPageView)
        m_eventPageView = AVDocGetPageView(currentDocument());
}

void UCMSpotDialog::doSelectPhase()
{
    static constexpr SpotEventEntry table[] = {
        {EVENT_ADJUST_CURSOR, &UCMSpotDialog::onSelectAdjustCursor},
        {EVENT_MOUSE_DOWN, &UCMSpotDialog::onSelectMouseDown},
        {EVENT_MOUSE_DRAG, &UCMSpotDialog::onSelectMouseDrag},
        {EVENT_MOUSE_UP, &UCMSpotDialog::onSelectMouseUp},
        {EVENT_DELETE_KEY, &UCMSpotDialog::onSelectDeleteKey},
        {EVENT_UNDO, &UCMSpotDialog::onSelectUndo},
        {EVENT_UNDO_ALL, &UCMSpotDialog::onSelectUndoAll},
        {EVENT_TOOL_DEACTIVATED, &UCMSpotDialog::onSelectToolDeactivated},
    };
    dispatch(table, CURSOR_SPOT_AREA);
    // Follows dispatch because the handler may just have started or dropped an area, which decides
    // whether the undo buttons are enabled.
    updateUndoButtons();
    // A press leaves the cursor as it was, and so do events that do not come from the pointer.
    if (isPointerEvent() && m_eventCode != EVENT_MOUSE_DOWN)
        m_cursor->setCursor(m_eventCursor);
}

void UCMSpotDialog::enterSpecifyPhase()
{
    setPhaseControls(PHASE_SPECIFY);
}

void UCMSpotDialog::doSpecifyPhase()
{
    static constexpr SpotEventEntry table[] = {
        {EVENT_ADJUST_CURSOR, &UCMSpotDialog::onSpecifyAdjustCursor},
        {EVENT_MOUSE_DOWN, &UCMSpotDialog::onSpecifyMouseDown},
        {EVENT_MOUSE_DRAG, &UCMSpotDialog::onSpecifyMouseDrag},
        {EVENT_MOUSE_UP, &UCMSpotDialog::onSpecifyMouseUp},
        {EVENT_REFRESH, &UCMSpotDialog::onSpecifyPreview},
        {EVENT_CREATE_OBJECT, &UCMSpotDialog::onSpecifyCreateObject},
        {EVENT_UNDO, &UCMSpotDialog::onSpecifyUndo},
        {EVENT_UNDO_ALL, &UCMSpotDialog::onSpecifyUndoAll},
        {EVENT_TOOL_DEACTIVATED, &UCMSpotDialog::onSpecifyToolDeactivated},
    };
    dispatch(table, CURSOR_ARROW);
    // Only moves and drags set the cursor in this phase. After a press or release it stays until
    // the next move.
    if (m_eventCode == EVENT_ADJUST_CURSOR || m_eventCode == EVENT_MOUSE_DRAG)
        m_cursor->setCursor(m_eventCursor);
}

// Drops what belongs to one specification: the open stroke, the pending preview, the cut image and
// the correction settings. The next area then starts from the reset settings.
void UCMSpotDialog::exitSpecifyPhase()
{
    m_strokeEnd.reset();
    m_previewPending = false;
    m_ocmSpotDesigner->clearScopeImage();
    restoreCorrectionSetting();
}

void UCMSpotDialog::enterErrorPhase()
{
    logutil::writeDetail("Entry warning.");

    // The page is cleared before the user is told: what comes next may be a save or an undo, not an event of ours.
    quietly([this] { m_ocmSpotDesigner->discardScope(); });
    quietly([this] { clearSelection(); });
    setPhaseControls(PHASE_SELECT);
    showError(*this, errorText(m_errorCode));
}

void UCMSpotDialog::doErrorPhase()
{
    // No event is handled in this phase. Any that arrives only leads back to selecting.
    m_nextPhase = PHASE_SELECT;
}

void UCMSpotDialog::exitErrorPhase()
{
    logutil::writeDetail("Exit warning.");
    m_errorCode = 0;
    createDesigner();
}

// The default cursor is set first so that a handler can override it. An event without a row still
// runs the check for foreign objects but calls no handler.
void UCMSpotDialog::dispatch(std::span<const SpotEventEntry> table, UCMCursorCode defaultCursor)
{
    m_eventCursor = defaultCursor;
    const auto entry = std::ranges::find(table, m_eventCode, &SpotEventEntry::eventCode);
    try {
        logutil::reportingOutOfMemory([&] {
            checkForeignObjects();
            if (entry != table.end())
                (this->*entry->handler)();
        });
    } catch (const std::exception& failure) {
        // Work that is under way must go through the error phase. Otherwise the failure's own text says more.
        if (m_ocmSpotDesigner->isDrafterEmpty())
            throw;
        logutil::raiseError(ERROR_UNEXPECTED, failure.what());
    }
}

// Requires that the drafted objects are still intact before a handler touches them. Deactivation
// is exempt, so the work can be wound up in any case. Pointer events off the target page are
// exempt too, while commands such as Undo are checked whenever something is drafted.
void UCMSpotDialog::checkForeignObjects() const
{
    if (m_ocmSpotDesigner->isDrafterEmpty() || m_eventCode == EVENT_TOOL_DEACTIVATED)
        return;
    if (isPointerEvent() && !isEventOnTargetPage())
        return;
    logutil::require(!m_ocmSpotDesigner->existIllegalObjectInDrafter(), ERROR_UNEXPECTED,
                     "m_ocmSpotDesigner->existIllegalObjectInDrafter() == false");
}

// Commands sent through postCommand carry no coordinates, so checkForeignObjects asks this before
// it tests a position.
bool UCMSpotDialog::isPointerEvent() const
{
    return m_eventCode == EVENT_ADJUST_CURSOR || m_eventCode == EVENT_MOUSE_DOWN || m_eventCode == EVENT_MOUSE_DRAG ||
           m_eventCode == EVENT_MOUSE_UP;
}

bool UCMSpotDialog::isEventOnTargetPage() const
{
    return m_ocmSpotDesigner->isPointInTargetPage(m_eventPageView, m_eventX, m_eventY);
}

bool UCMSpotDialog::isEventOnScope() const
{
    return m_ocmSpotDesigner->isPointOnScope(m_eventPageView, m_eventX, m_eventY);
}

ASFixedPoint UCMSpotDialog::eventPoint() const
{
    return AVPageViewDevicePointToPage(m_eventPageView, m_eventX, m_eventY);
}
