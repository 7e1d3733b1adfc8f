#pragma once

#include <string_view>

namespace zeph {

/// Appends to the regular file at `path`, creating it if need be, and says whether that worked.
/// Fit for a folder that others can write to: it follows no symbolic link and waits on no pipe.
bool AppendFile(const char* path, std::string_view text) noexcept;

}  // namespace zeph
