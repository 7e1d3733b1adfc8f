#pragma once

#include "Runtime/charts/IChart2D.h"

#include <span>

namespace zeph {

/// The charts on the panels: the lower row from left to right, then the upper row. They live as
/// long as the process.
std::span<IChart2D* const> Charts2D();

}  // namespace zeph
