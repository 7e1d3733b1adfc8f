#pragma once

#include "Engine/render/RenderTarget.h"

#include <string>

namespace zeph {

/// Writes the pixels as they are, premultiplied. Throws with a message for the user.
void WritePng(const std::string& path, const Picture& picture);

}  // namespace zeph
