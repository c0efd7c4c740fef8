#pragma once

#include <vector>

// What an observer is told about, one bit each.
inline constexpr int ASPECT_SPOT_COLOR_LIST = 1;
inline constexpr int ASPECT_ENVIRONMENT_SETTING = 2;
/// An undo or redo replaced page objects; COMEnvironment::getUndoData() tells which.
inline constexpr int ASPECT_UNDO_REDO = 4;
inline constexpr int ASPECT_ALL = 0xffff;

class COMEnvironmentSubject;

/// Attach it when it is built, and detach it before it is destroyed.
class COMEnvironmentObserver
{
public:
    virtual ~COMEnvironmentObserver() = default;

    virtual void update(COMEnvironmentSubject* subject, int aspect) = 0;

    void setAspectMask(int mask) { m_aspectMask = mask; }
    bool isInterested(int aspect) const { return (m_aspectMask & aspect) != 0; }

private:
    int m_aspectMask = ASPECT_ALL;
};

/// A list of observers, which it does not own.
class COMEnvironmentSubject
{
public:
    /// Does nothing for an observer that is attached already.
    void attach(COMEnvironmentObserver* observer);
    void detach(COMEnvironmentObserver* observer);

    /// Updates the interested observers in the order of their attachment. They may attach and detach meanwhile: one
    /// that leaves is not called any more, and one that joins hears the next notification.
    void notify(int aspect);

private:
    bool isAttached(const COMEnvironmentObserver* observer) const;

    std::vector<COMEnvironmentObserver*> m_observers;
};
