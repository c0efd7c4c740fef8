#pragma once

#include "sdkbase.h"

#include <memory>
#include <vector>

namespace host {

/// The objects of one kind to which handles have been given out. A handle is never followed before it is found here.
template <typename Object>
class References
{
public:
    Object* add(std::shared_ptr<Object> object) { return m_objects.emplace_back(std::move(object)).get(); }

    /// Both raise for a handle that is not held.
    const std::shared_ptr<Object>& get(const Object* handle) const { return *find(handle); }
    void release(const Object* handle) { m_objects.erase(find(handle)); }

    const std::vector<std::shared_ptr<Object>>& all() const { return m_objects; }

private:
    auto find(const Object* handle) const
    {
        const auto found = std::ranges::find(m_objects, handle, [](const auto& object) { return object.get(); });
        if (found == m_objects.end())
            throw HostError("A plug-in used a handle that is not valid.");
        return found;
    }

    std::vector<std::shared_ptr<Object>> m_objects;
};

} // namespace host
