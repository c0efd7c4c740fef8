#pragma once

// The checked handles by which the plug-in knows the host's objects.

#include "sdkbase.h"

#include <memory>
#include <typeinfo>

namespace host::pdf {

/// Something that can have a handle; always owned by a shared_ptr. The handle dies with it and is never used again.
class Object : public std::enable_shared_from_this<Object>
{
public:
    Object() = default;
    /// A copy gets a handle of its own.
    Object(const Object&) : enable_shared_from_this() {}
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::uintptr_t handle();

    virtual bool isElement() const { return false; }

    /// Null for a null or dead handle.
    static Object* find(const void* handle);

    /// References held by the plug-in. Releasing one that was never taken does nothing.
    void acquire();
    void release();

private:
    std::uintptr_t m_handle = 0;
    int m_references = 0;
    std::shared_ptr<Object> m_self; ///< set while the plug-in holds a reference
};

class Element;

/// A pointer move asks this several times of every element on the page, so the usual cases avoid dynamic_cast.
template <class T>
bool isA(const Object& object)
{
    if constexpr (std::is_same_v<T, Object>)
        return true;
    else if constexpr (std::is_same_v<T, Element>)
        return object.isElement();
    else if constexpr (std::is_final_v<T>)
        return typeid(object) == typeid(T);
    else
        return dynamic_cast<const T*>(&object) != nullptr;
}

/// Raises unless the handle is that of a living T.
template <class T>
T& resolve(const void* handle)
{
    Object* object = Object::find(handle);
    if (!object || !isA<T>(*object))
        throw HostError("An object was used that does not exist, or is of the wrong kind.");
    return static_cast<T&>(*object);
}

template <class T>
std::shared_ptr<T> share(const void* handle)
{
    T& object = resolve<T>(handle);
    return {object.shared_from_this(), &object};
}

template <class T>
std::shared_ptr<T> shareOrNull(const void* handle)
{
    return handle ? share<T>(handle) : nullptr;
}

/// A borrowed handle; null for null.
template <class Handle>
Handle lend(Object* object)
{
    return object ? reinterpret_cast<Handle>(object->handle()) : nullptr;
}

/// A handle with one reference for the caller.
template <class Handle>
Handle handOver(const std::shared_ptr<Object>& object)
{
    object->acquire();
    return lend<Handle>(object.get());
}

} // namespace host::pdf
