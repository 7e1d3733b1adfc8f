#pragma once

#include "Engine/core/Failure.h"

#include <memory>
#include <utility>

namespace zeph {

/// Shared ownership of a mesh, material, texture, sprite or font. Using an empty one throws
/// `MissingObject`.
template <class T>
class Shared {
public:
    Shared() = default;

    template <class... Args>
    static Shared Make(Args&&... args) {
        Shared made;
        made.m_Object = std::make_shared<T>(std::forward<Args>(args)...);
        return made;
    }

    explicit operator bool() const { return m_Object != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!m_Object) throw MissingObject(typeid(T));
        return *m_Object;
    }

    bool operator==(const Shared&) const = default;

private:
    std::shared_ptr<T> m_Object;
};

}  // namespace zeph
