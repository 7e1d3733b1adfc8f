/*
 * Builds error messages that name C++ types readably, passing each type through `NameOf`.
 */
#include "Engine/core/Failure.h"

#include "Engine/core/Owned.h"

#include <cxxabi.h>

#include <cstdlib>

namespace zeph {
namespace {

std::string NameOf(const std::type_info& type) {
    // The demangled name comes from `malloc`, hence `std::free`. It is null on failure, and the
    // raw name is used.
    const Owned<char, std::free> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    return name ? name.get() : type.name();
}

}  // namespace

MissingObject::MissingObject(const std::type_info& type)
    : std::logic_error("the " + NameOf(type) + " was never made, or is gone") {}

std::string DescribeFailure() {
    try {
        // Rethrows the current exception to learn its type; with none, the program terminates.
        throw;
    } catch (const std::exception& failure) {
        return NameOf(typeid(failure)) + ": " + failure.what();
    } catch (...) {
        return "an exception of an unknown kind";
    }
}

}  // namespace zeph
