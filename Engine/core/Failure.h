#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace zeph {

/// Thrown on the use of an object that was never made, or is gone.
class MissingObject : public std::logic_error {
public:
    explicit MissingObject(const std::type_info& type);
};

/// The kind and the message of the exception being handled. Only for use inside a `catch`.
std::string DescribeFailure();

}  // namespace zeph
