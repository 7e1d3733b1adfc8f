#pragma once

#include "Engine/text/TextRenderer.h"
#include "Engine/ui/UiRect.h"

namespace zeph {

/// Text in its node's `UiRect`. Its font size is its em in canvas pixels. It stops no pointer.
class TextElement final : public TextRenderer {
public:
    TextElement() : TextRenderer(1) {}

private:
    void OnCreate() override { SetBox(GetNode().Get<UiRect>()->Box); }
};

}  // namespace zeph
