#include "ucmphasemachine.h"

void UCMPhaseMachine::postEvent(UCMDialogEvent code, AVPageView pageView)
{
    m_eventCode = code;
    m_eventPageView = pageView;
    stepPhase();
}

void UCMPhaseMachine::postEvent(UCMDialogEvent code, AVPageView pageView, int x, int y, UCMModifierFlags modifiers)
{
    m_eventX = x;
    m_eventY = y;
    m_eventModifiers = modifiers;
    postEvent(code, pageView);
}

void UCMPhaseMachine::postEvent(UCMDialogEvent code, AVPageView pageView, int x, int y, int previousX, int previousY,
                                UCMModifierFlags modifiers)
{
    m_eventPrevX = previousX;
    m_eventPrevY = previousY;
    postEvent(code, pageView, x, y, modifiers);
}

void UCMPhaseMachine::resetPhase()
{
    initPhaseState();
}

void UCMPhaseMachine::initPhaseState()
{
    m_currentPhase = PHASE_NONE;
    m_nextPhase = PHASE_SELECT;
}

void UCMPhaseMachine::stepPhase()
{
    if (m_currentPhase == PHASE_END)
        return;

    runWork();
    if (m_nextPhase == PHASE_END || m_nextPhase == m_currentPhase)
        return;

    // Each of the two hooks may redirect the transition, so the next phase is read anew after it.
    runPhaseHook(m_currentPhase, HOOK_EXIT);
    runPhaseHook(m_nextPhase, HOOK_ENTRY);
    m_currentPhase = m_nextPhase;
}

void UCMPhaseMachine::runWork()
{
    const bool guarded = m_currentPhase == PHASE_SELECT || m_currentPhase == PHASE_SPECIFY;
    try {
        runPhaseHook(m_currentPhase, HOOK_WORK);
    } catch (int code) {
        if (!guarded)
            throw;
        m_errorCode = code;
        m_failedPhase = m_currentPhase;
        m_nextPhase = PHASE_ERROR;
    }
}

void UCMPhaseMachine::runPhaseHook(UCMDialogPhase phase, HookKind kind)
{
    using Self = UCMPhaseMachine;
    static constexpr void (Self::*hooks[][HOOK_KIND_COUNT])() = {
        {&Self::doSelectPhase, &Self::enterSelectPhase, &Self::exitSelectPhase},
        {&Self::doSpecifyPhase, &Self::enterSpecifyPhase, &Self::exitSpecifyPhase},
        {&Self::doSparePhase, &Self::enterSparePhase, &Self::exitSparePhase},
        {&Self::doErrorPhase, &Self::enterErrorPhase, &Self::exitErrorPhase},
    };
    if (phase < PHASE_SELECT || phase > PHASE_ERROR)
        return;
    const auto hook = hooks[phase - PHASE_SELECT][kind];
    (this->*hook)();
}
