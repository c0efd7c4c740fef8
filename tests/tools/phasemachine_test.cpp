/*
 * Checks the order in which UCMPhaseMachine runs its phase hooks. A subclass notes each hook's
 * name and then runs the action a test has set for it, so that a test can ask for another phase or
 * throw from inside a hook. The tests post events one at a time and compare the noted hooks or the
 * machine's own phase, error and event fields.
 */
#include "ucmphasemachine.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

namespace {

/// Notes the hooks as they run, and lets a test give each something to do.
class Machine : public UCMPhaseMachine
{
public:
    using UCMPhaseMachine::m_currentPhase, UCMPhaseMachine::m_nextPhase, UCMPhaseMachine::m_failedPhase;
    using UCMPhaseMachine::m_errorCode, UCMPhaseMachine::m_eventX, UCMPhaseMachine::m_eventPrevX;
    using UCMPhaseMachine::m_eventModifiers;

    /// Posts an event and gives the hooks that it ran.
    std::string step()
    {
        postEvent(EVENT_ADJUST_CURSOR, nullptr);
        // Emptying the trace limits each result to one event. If postEvent throws, this line is
        // not reached and the names stay for the next step.
        return std::exchange(m_trace, {});
    }

    // The first event after a reset only enters the select phase; doSelect waits for the second.
    void start()
    {
        resetPhase();
        ASSERT_EQ(step(), "enterSelect ");
    }

    std::map<std::string, std::function<void()>> actions;

private:
    void run(const std::string& hook)
    {
        // Noted before the action runs, so a hook that throws is still in the trace.
        m_trace += hook + ' ';
        // Looked up first because operator[] would add an empty function, and calling that throws.
        if (actions.contains(hook))
            actions[hook]();
    }

    void enterSelectPhase() override { run("enterSelect"); }
    void doSelectPhase() override { run("doSelect"); }
    void exitSelectPhase() override { run("exitSelect"); }
    void enterSpecifyPhase() override { run("enterSpecify"); }
    void doSpecifyPhase() override { run("doSpecify"); }
    void exitSpecifyPhase() override { run("exitSpecify"); }
    void enterErrorPhase() override { run("enterError"); }
    void doErrorPhase() override { run("doError"); }

    std::string m_trace;
};

TEST(PhaseMachine, GoesWhereTheWorkHookAsks)
{
    // A change of phase is completed within the event that asks for it: PHASE_SPECIFY runs
    // exitSelect and enterSpecify at once, and doSpecify with the next event. PHASE_NONE leaves
    // without entering anything, and PHASE_END keeps the machine in select.
    const struct
    {
        UCMDialogPhase next;
        const char* thisEvent;
        const char* nextEvent;
    } cases[] = {
        {PHASE_SELECT, "doSelect ", "doSelect "},
        {PHASE_SPECIFY, "doSelect exitSelect enterSpecify ", "doSpecify "},
        {PHASE_NONE, "doSelect exitSelect ", ""},
        {PHASE_END, "doSelect ", "doSelect "},
    };
    for (const auto& expected : cases) {
        Machine machine;
        EXPECT_EQ(machine.step(), "");
        machine.start();
        machine.actions["doSelect"] = [&] { machine.m_nextPhase = expected.next; };
        EXPECT_EQ(machine.step(), expected.thisEvent);
        EXPECT_EQ(machine.step(), expected.nextEvent);
    }
}

TEST(PhaseMachine, AnErrorCodeLeadsToTheErrorPhaseUntilItIsReset)
{
    Machine machine;
    machine.start();
    machine.actions["doSelect"] = [] { throw -8; };

    // The failed phase is still exited before the error phase is entered.
    EXPECT_EQ(machine.step(), "doSelect exitSelect enterError ");
    EXPECT_EQ(machine.m_errorCode, -8);
    EXPECT_EQ(machine.m_failedPhase, PHASE_SELECT);
    EXPECT_EQ(machine.step(), "doError ");
    machine.start();
}

TEST(PhaseMachine, AnExitHookCanTurnAFailureAside)
{
    Machine machine;
    machine.start();
    machine.actions["doSelect"] = [&] { machine.m_nextPhase = PHASE_SPECIFY; };
    machine.actions["doSpecify"] = [] { throw -5; };
    // The exit hook runs after the throw, and the phase it asks for wins over the error phase. The
    // code -5 is kept all the same.
    machine.actions["exitSpecify"] = [&] { machine.m_nextPhase = PHASE_SELECT; };
    machine.step();

    EXPECT_EQ(machine.step(), "doSpecify exitSpecify enterSelect ");
    EXPECT_EQ(machine.m_currentPhase, PHASE_SELECT);
    EXPECT_EQ(machine.m_errorCode, -5);
}

TEST(PhaseMachine, OtherFailuresReachThePoster)
{
    Machine machine;
    machine.start();
    // Only a thrown int counts as an error code. Another exception passes through and leaves the
    // phase as it was.
    machine.actions["doSelect"] = [] { throw HostError("refused"); };
    EXPECT_THROW(machine.step(), HostError);
    EXPECT_EQ(machine.m_currentPhase, PHASE_SELECT);

    // The first step moves from select to the error phase; the second runs doError, whose own code
    // has no further phase to go to and reaches the poster.
    machine.actions["doSelect"] = machine.actions["doError"] = [] { throw -4; };
    machine.step();
    EXPECT_THROW(machine.step(), int);
}

TEST(PhaseMachine, AnEventKeepsTheFieldsThatItDoesNotName)
{
    Machine machine;
    machine.postEvent(EVENT_MOUSE_DRAG, nullptr, 1, 2, 3, 4, {});
    machine.postEvent(EVENT_MOUSE_UP, nullptr, 5, 6, {.modifierBit1 = true});
    machine.postEvent(EVENT_DELETE_KEY, nullptr);

    // The 5 comes from the second event and the previous 3 from the first, since the second names
    // no previous position. The third names neither.
    EXPECT_EQ(machine.m_eventX, 5);
    EXPECT_EQ(machine.m_eventPrevX, 3);
    EXPECT_TRUE(machine.m_eventModifiers.modifierBit1);
}

} // namespace
