#pragma once

#include "Engine/core/Failure.h"

#include <functional>
#include <memory>
#include <utility>

namespace zeph {

/// The base of whatever a `Handle` can point to. Such an object has an identity: it is neither
/// copied nor moved.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked() = default;
    ~Tracked() = default;

    /// Makes every handle see the object as gone, ahead of its destructor.
    void Expire() { m_Life.reset(); }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<void> m_Life = std::make_shared<bool>();
};

/// Points to an object without owning it. Using a handle that is empty, or whose object is gone,
/// throws `MissingObject`.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& object) : m_Object(&object), m_Life(object.Tracked::m_Life) {}

    explicit operator bool() const { return !m_Life.expired(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) throw MissingObject(typeid(T));
        return *m_Object;
    }

    /// The object, or null.
    T* Get() const { return *this ? m_Object : nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* m_Object = nullptr;
    std::weak_ptr<void> m_Life;
};

/// Wraps a call on `object` in a handler that may outlive it, and then does nothing.
template <class T, class Action>
auto WhileAlive(T& object, Action action) {
    return [handle = Handle<T>(object), action = std::move(action)](const auto&... args) {
        if (handle) std::invoke(action, *handle, args...);
    };
}

}  // namespace zeph
