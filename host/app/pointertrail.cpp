/*
 * Queues the positions of a drag and moves on by at most one per poll. After release, poll() still
 * empties the queue before it returns nothing.
 */
#include "pointertrail.h"

namespace host {
namespace {

constexpr unsigned POLLS_PER_SAMPLE = 5;
constexpr double PIXELS_PER_SAMPLE = 5;

} // namespace

PointerTrail::PointerTrail(AVDevPoint pressed) : m_current(pressed), m_lastSample(pressed) {}

void PointerTrail::moveTo(AVDevPoint position)
{
    if (!m_released && position != (m_pending.empty() ? m_current : m_pending.back()))
        m_pending.push_back(position);
}

std::optional<AVDevPoint> PointerTrail::poll()
{
    const bool isSample = ++m_polls % POLLS_PER_SAMPLE == 0;
    if (m_pending.empty())
        return m_released ? std::nullopt : std::optional(m_current);

    const AVDevPoint next = m_pending.front();
    // On polls 1 to 4, a position 5 or more pixels from the last sample waits and the current one
    // is repeated; poll 5 takes it.
    if (isSample || std::hypot(next.x - m_lastSample.x, next.y - m_lastSample.y) < PIXELS_PER_SAMPLE) {
        m_current = next;
        m_pending.pop_front();
    }
    if (isSample)
        m_lastSample = m_current;
    return m_current;
}

} // namespace host
