#pragma once

#include "sdkviewer.h"

#include <deque>
#include <optional>

namespace host {

/// Hands the positions of a drag to a tool's mouse loop, one per poll, however late the tool asks.
///
/// A tool may look at every fifth poll only. So that it misses no corner of a quick drag, a position that lies well
/// away from the last one it can have seen is kept back until such a poll.
class PointerTrail
{
public:
    explicit PointerTrail(AVDevPoint pressed);

    void moveTo(AVDevPoint position);
    /// The button went up at the last position.
    void release() { m_released = true; }

    /// The button is still down, and every position so far has been handed out.
    bool isWaiting() const { return m_pending.empty() && !m_released; }

    /// Nothing once the release position has been handed out.
    std::optional<AVDevPoint> poll();

private:
    std::deque<AVDevPoint> m_pending;
    AVDevPoint m_current;
    AVDevPoint m_lastSample;
    unsigned m_polls = 0;
    bool m_released = false;
};

} // namespace host
