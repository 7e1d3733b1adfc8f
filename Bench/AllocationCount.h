#pragma once

#include <cstddef>

namespace zeph {

/// How often the calling thread has used `new` so far. The driver's own threads do not count.
std::size_t AllocationCount();

}  // namespace zeph
