/*
 * Keeps the list behind attach(), detach() and notify(); isAttached() prevents double entries and
 * calls to observers that have left.
 */
#include "comenvironmentsubject.h"

#include "logutil/logutil.h"

#include <algorithm>

void COMEnvironmentSubject::attach(COMEnvironmentObserver* observer)
{
    if (!isAttached(observer))
        logutil::reportingOutOfMemory([&] { m_observers.push_back(observer); });
}

void COMEnvironmentSubject::detach(COMEnvironmentObserver* observer)
{
    std::erase(m_observers, observer);
}

void COMEnvironmentSubject::notify(int aspect)
{
    // The copy keeps the loop valid while an update() changes m_observers. The test against the
    // live list skips an observer that was detached meanwhile and may be gone.
    const std::vector<COMEnvironmentObserver*> attachedAtStart = m_observers;
    for (COMEnvironmentObserver* observer : attachedAtStart) {
        if (isAttached(observer) && observer->isInterested(aspect))
            observer->update(this, aspect);
    }
}

bool COMEnvironmentSubject::isAttached(const COMEnvironmentObserver* observer) const
{
    return std::ranges::find(m_observers, observer) != m_observers.end();
}
