#pragma once

#include <utility>
#include <vector>

namespace host::pdf {

/// A sequence in which an insertion or removal costs only its distance from the one before, so that editing during
/// a walk in either direction is linear overall.
template <class T>
class GapBuffer
{
public:
    std::size_t size() const { return m_front.size() + m_reversedBack.size(); }

    const T& operator[](std::size_t index) const
    {
        return index < m_front.size() ? m_front[index] : m_reversedBack[size() - 1 - index];
    }

    void insert(std::size_t index, T value)
    {
        moveGapTo(index);
        m_front.push_back(std::move(value));
    }

    void erase(std::size_t index)
    {
        moveGapTo(index + 1);
        m_front.pop_back();
    }

private:
    static void moveLast(std::vector<T>& from, std::vector<T>& to)
    {
        to.push_back(std::move(from.back()));
        from.pop_back();
    }

    void moveGapTo(std::size_t index)
    {
        while (m_front.size() > index)
            moveLast(m_front, m_reversedBack);
        while (m_front.size() < index)
            moveLast(m_reversedBack, m_front);
    }

    std::vector<T> m_front;
    std::vector<T> m_reversedBack;
};

} // namespace host::pdf
