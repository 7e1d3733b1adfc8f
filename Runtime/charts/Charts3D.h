#pragma once

#include "Runtime/charts/IChart3D.h"

#include <span>

namespace zeph {

/// The charts on the plinths: from left to right. They live as long as the process.
std::span<IChart3D* const> Charts3D();

}  // namespace zeph
