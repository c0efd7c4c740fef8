#include "model/handles.h"

#include <vector>

namespace host::pdf {

namespace {

// A handle is a slot's index in its lower half and the slot's generation, from 1, in its upper half.
constexpr int INDEX_BITS = 32;
constexpr std::uintptr_t NEXT_GENERATION = std::uintptr_t{1} << INDEX_BITS;

struct Slot
{
    std::uintptr_t handle;
    Object* object;
};

struct HandleTable
{
    std::vector<Slot> slots;
    std::vector<std::uint32_t> vacant;
};

HandleTable& handleTable()
{
    // Never destroyed: objects of static lifetime, the plug-in's too, may outlive any other static.
    static auto& table = *new HandleTable;
    return table;
}

std::uint32_t indexOf(std::uintptr_t handle)
{
    return static_cast<std::uint32_t>(handle);
}

} // namespace

Object::~Object()
{
    if (!m_handle)
        return;
    auto& [slots, vacant] = handleTable();
    slots[indexOf(m_handle)] = {m_handle + NEXT_GENERATION, nullptr};
    vacant.push_back(indexOf(m_handle));
}

std::uintptr_t Object::handle()
{
    if (m_handle)
        return m_handle;
    auto& [slots, vacant] = handleTable();
    if (vacant.empty()) {
        slots.push_back({NEXT_GENERATION + slots.size(), nullptr});
        vacant.push_back(indexOf(slots.back().handle));
    }
    Slot& slot = slots[vacant.back()];
    vacant.pop_back();
    slot.object = this;
    return m_handle = slot.handle;
}

Object* Object::find(const void* handle)
{
    const auto value = reinterpret_cast<std::uintptr_t>(handle);
    const auto& slots = handleTable().slots;
    const std::uint32_t index = indexOf(value);
    return index < slots.size() && slots[index].handle == value ? slots[index].object : nullptr;
}

void Object::acquire()
{
    if (m_references++ == 0)
        m_self = shared_from_this();
}

void Object::release()
{
    if (m_references > 0 && --m_references == 0)
        m_self.reset();
}

} // namespace host::pdf
