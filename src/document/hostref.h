#pragma once

#include "sdk.h"

#include <utility>

/// One counted reference to a host object (content, element, clip, colour space, ...), or none.
template <typename Handle>
class Ref
{
public:
    Ref() = default;

    /// Takes over the reference that a Create, New or Copy call handed out.
    explicit Ref(Handle owned) : m_handle(owned) {}

    Ref(const Ref& other) : m_handle(other.m_handle)
    {
        if (m_handle)
            PDEAcquire(m_handle);
    }

    Ref(Ref&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}

    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_handle, other.m_handle);
        return *this;
    }

    ~Ref()
    {
        if (m_handle)
            PDERelease(m_handle);
    }

    Handle get() const { return m_handle; }
    operator Handle() const { return m_handle; }

private:
    Handle m_handle = nullptr;
};

/// A reference of one's own to a borrowed object, which may be null.
template <typename Handle>
Ref<Handle> retain(Handle borrowed)
{
    if (borrowed)
        PDEAcquire(borrowed);
    return Ref<Handle>(borrowed);
}

inline Ref<PDEElement> copyElement(PDEElement element)
{
    return Ref(PDEElementCopy(element));
}
