#pragma once

#include <memory>

namespace zeph {

template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        Release(object);
    }
};

/// Sole ownership of an object of a C library, with the function that releases it.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace zeph
