#pragma once

#include "sdk.h"

enum UCMDialogEvent
{
    EVENT_START = -1,
    EVENT_MOUSE_UP = 0,
    EVENT_MOUSE_DOWN = 1,
    EVENT_ADJUST_CURSOR = 2,
    EVENT_MOUSE_DRAG = 3,
    EVENT_TOOL_DEACTIVATED = 5,
    EVENT_CREATE_OBJECT = 10,
    EVENT_UNDO_ALL = 11,
    EVENT_DELETE_KEY = 15,
    EVENT_UNDO = 16,
    EVENT_REFRESH = 17,
};

enum UCMDialogPhase
{
    PHASE_NONE = 0, ///< stopped; it has no hooks
    PHASE_SELECT = 1,
    PHASE_SPECIFY = 2,
    PHASE_SPARE = 3,
    PHASE_ERROR = 4,
    PHASE_END = 5, ///< as the next phase, it holds the machine where it is
};

struct UCMModifierFlags
{
    bool modifierBit0 = false; ///< Shift
    bool modifierBit1 = false; ///< Ctrl
};

/// Turns the events that a tool posts to its window into calls of the hooks of the current phase.
///
/// Each post runs the phase's work hook; when that has changed m_nextPhase, the exit hook of the old phase and the
/// entry hook of the new one follow. An error code raised by the work of the select or specify phase leads to the
/// error phase. Anything else that is thrown reaches the poster.
class UCMPhaseMachine
{
public:
    virtual ~UCMPhaseMachine() = default;

    /// Fields of the stored event that a post does not name keep their values. Points are in device space.
    void postEvent(UCMDialogEvent code, AVPageView pageView);
    void postEvent(UCMDialogEvent code, AVPageView pageView, int x, int y, UCMModifierFlags modifiers);
    void postEvent(UCMDialogEvent code, AVPageView pageView, int x, int y, int previousX, int previousY,
                   UCMModifierFlags modifiers);

    /// The next event does nothing but enter the select phase.
    void resetPhase();

protected:
    /// What resetPhase does, for a window that starts its work anew on its own.
    void initPhaseState();

    virtual void enterSelectPhase() {}
    virtual void doSelectPhase() {}
    virtual void exitSelectPhase() {}
    virtual void enterSpecifyPhase() {}
    virtual void doSpecifyPhase() {}
    virtual void exitSpecifyPhase() {}
    virtual void enterSparePhase() {}
    virtual void doSparePhase() {}
    virtual void exitSparePhase() {}
    virtual void enterErrorPhase() {}
    virtual void doErrorPhase() {}
    virtual void exitErrorPhase() {}

    UCMDialogPhase m_currentPhase = PHASE_NONE;
    UCMDialogPhase m_nextPhase = PHASE_NONE;
    UCMDialogPhase m_failedPhase = PHASE_NONE;
    int m_errorCode = 0;

    UCMDialogEvent m_eventCode = EVENT_MOUSE_UP;
    AVPageView m_eventPageView = nullptr;
    int m_eventX = 0;
    int m_eventY = 0;
    int m_eventPrevX = 0;
    int m_eventPrevY = 0;
    UCMModifierFlags m_eventModifiers;

private:
    enum HookKind
    {
        HOOK_WORK,
        HOOK_ENTRY,
        HOOK_EXIT,
        HOOK_KIND_COUNT,
    };

    void stepPhase();
    void runWork();
    void runPhaseHook(UCMDialogPhase phase, HookKind kind);
};
