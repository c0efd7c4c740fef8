/*
 * Turns mouse strokes on the target page into correction marks and has the designer cut the
 * outline again from them. A press starts a stroke, drags extend it and the release finishes it;
 * m_strokeEnd holds its last point on the page and is empty while no stroke runs. With Preview
 * off, the cut waits for onSpecifyPreview() or onSpecifyCreateObject(). A recut straight after
 * resetCut() gets the negation of focalCorrection, one without a reset the option itself.
 */
#include "ucmspotdialog.h"

MarkerKind UCMSpotDialog::markKind() const
{
    // Works as an exclusive or: bit 0 of the modifiers swaps the kind. With Inside chosen and the
    // bit set, true != true gives Outside. Delete would count as not Inside, so callers rule it
    // out first.
    const bool isInside = (options().correctiveOp == CorrectiveOp::Inside) != m_eventModifiers.modifierBit0;
    return isInside ? MarkerKind::Inside : MarkerKind::Outside;
}

void UCMSpotDialog::onSpecifyAdjustCursor()
{
    if (!isEventOnTargetPage())
        m_eventCursor = CURSOR_NOT_ALLOWED;
    else if (options().correctiveOp == CorrectiveOp::Delete)
        m_eventCursor = CURSOR_DELETE_MARKS;
    else
        m_eventCursor = markKind() == MarkerKind::Inside ? CURSOR_MARK_INSIDE : CURSOR_MARK_OUTSIDE;
}

void UCMSpotDialog::onSpecifyMouseDown()
{
    if (isEventOnTargetPage())
        beginMarkStroke();
}

void UCMSpotDialog::onSpecifyMouseDrag()
{
    // The press that closed the area may still be held, and what follows it is no correction.
    if (!m_ocmSpotDesigner->hasCorrectionMarkers())
        return;

    // Comes before the page test, so that the cursor also changes when the pointer leaves the
    // page.
    onSpecifyAdjustCursor();
    if (!isEventOnTargetPage())
        return;
    // A press beside the page starts no stroke, so the first drag that reaches the page does. A
    // stroke that leaves the page and returns is continued.
    if (m_strokeEnd)
        continueMarkStroke();
    else
        beginMarkStroke();
}

void UCMSpotDialog::onSpecifyMouseUp()
{
    // A stroke that is released beside the page ends where it was last shown.
    if (const std::optional<ASFixedPoint> lastOnPage = std::exchange(m_strokeEnd, std::nullopt))
        finishMarkStroke(isEventOnTargetPage() ? eventPoint() : *lastOnPage);
}

void UCMSpotDialog::beginMarkStroke()
{
    const ASFixedPoint point = m_strokeEnd.emplace(eventPoint());
    m_ocmSpotDesigner->addMarkerInfo();

    if (options().correctiveOp == CorrectiveOp::Delete) {
        m_ocmSpotDesigner->addDeletePoint(point);
    } else if (options().specifyBy == SpecifyBy::Dot) {
        // The press adds a dot besides the stroke point; drags add stroke points alone.
        m_ocmSpotDesigner->addStrokePoint(m_eventPageView, markKind(), point);
        m_ocmSpotDesigner->addDotMarker(markKind(), point);
    } else {
        m_ocmSpotDesigner->beginLineMarker(markKind(), point);
    }
}

void UCMSpotDialog::continueMarkStroke()
{
    const ASFixedPoint point = m_strokeEnd.emplace(eventPoint());

    if (options().correctiveOp == CorrectiveOp::Delete)
        m_ocmSpotDesigner->addDeletePoint(point);
    else if (m_ocmSpotDesigner->isRubberBandActive())
        m_ocmSpotDesigner->drawLineRubberBand(m_eventPageView, point, markKind());
    else
        m_ocmSpotDesigner->addStrokePoint(m_eventPageView, markKind(), point);
}

void UCMSpotDialog::finishMarkStroke(ASFixedPoint end)
{
    const WaitCursor waitCursor;

    if (options().correctiveOp == CorrectiveOp::Delete) {
        // A stroke that deletes no marker leaves the cut as it is.
        if (m_ocmSpotDesigner->deleteMarkersOnStroke()) {
            // With Preview off too: the cutter would otherwise go on obeying what has been deleted.
            m_ocmSpotDesigner->resetCut(options().objectsToGenerate);
            previewCorrection(!options().focalCorrection);
        }
        return;
    }

    if (m_ocmSpotDesigner->isRubberBandActive())
        m_ocmSpotDesigner->moveLineMarkerEnd(m_eventPageView, end);
    else
        m_ocmSpotDesigner->flushStrokePoints();
    previewCorrection(options().focalCorrection);
}

void UCMSpotDialog::previewCorrection(bool incremental)
{
    if (options().preview)
        recut(incremental);
    m_previewPending = true;
}

void UCMSpotDialog::onSpecifyPreview()
{
    m_ocmSpotDesigner->addMarkerInfo();
    recut(options().focalCorrection);
}

void UCMSpotDialog::recut(bool incremental)
{
    const WaitCursor waitCursor;
    m_ocmSpotDesigner->refreshDrafterStyle(false);
    m_ocmSpotDesigner->recutWithMarkers(options().objectsToGenerate, incremental);
    m_ocmSpotDesigner->drawMarkers(options().keepDotLine);
}

void UCMSpotDialog::onSpecifyCreateObject()
{
    const WaitCursor waitCursor;
    // With Preview on, each stroke was recut on release. With it off, Delete needs no reset here,
    // since finishMarkStroke() did that when markers went.
    if (!options().preview) {
        const bool isDeleting = options().correctiveOp == CorrectiveOp::Delete;
        if (!isDeleting)
            m_ocmSpotDesigner->resetCut(options().objectsToGenerate);
        recut(isDeleting ? options().focalCorrection : !options().focalCorrection);
    }

    // The commit is over before the first target is selected, so its reset() cannot touch the
    // outlines drawn here.
    for (SimpleTargetElementStruct& target : commitSpecification())
        selectTarget(std::move(target));
}

void UCMSpotDialog::onSpecifyToolDeactivated()
{
    commitSpecification();
}

std::vector<SimpleTargetElementStruct> UCMSpotDialog::commitSpecification()
{
    m_ocmSpotDesigner->setContourVisible(false);
    m_ocmSpotDesigner->commitDrafter();
    // Must be read before reset(), and after the commit that turns the draft into targets.
    std::vector<SimpleTargetElementStruct> added = m_ocmSpotDesigner->getAddedTargets();
    m_ocmSpotDesigner->recordUndoTargets(added);
    m_ocmSpotDesigner->reset();
    m_nextPhase = PHASE_SELECT;
    return added;
}

void UCMSpotDialog::onSpecifyUndo()
{
    const WaitCursor waitCursor;
    m_ocmSpotDesigner->undoLastMarker();

    // Without a marker there is no correction left to undo, so this goes one step further back,
    // into the area itself.
    if (m_ocmSpotDesigner->isMarkerListEmpty()) {
        m_ocmSpotDesigner->removeMarkersAndDrafter();
        m_ocmSpotDesigner->clearMarkers();
        m_ocmSpotDesigner->undoScopePoint();
        m_nextPhase = PHASE_SELECT;
    } else {
        m_ocmSpotDesigner->resetCut(options().objectsToGenerate);
    }
}

void UCMSpotDialog::onSpecifyUndoAll()
{
    const WaitCursor waitCursor;
    m_ocmSpotDesigner->discardScope();
    m_nextPhase = PHASE_SELECT;
}
