#pragma once

#include "Engine/text/TextRenderer.h"

namespace zeph {

/// Text that stands free in the world. At font size 10 its em is one metre.
class Label final : public TextRenderer {
public:
    Label() : TextRenderer(0.1f) {}
};

}  // namespace zeph
