#pragma once

#include "Engine/scene/Component.h"

#include <string_view>

namespace zeph {

enum class ArSessionState {
    /// No headset has been asked.
    Idle,
    /// The runtime cannot show the room: what is transparent comes out black.
    Unsupported,
    /// The room shows wherever the picture is transparent.
    Running,
};

constexpr std::string_view NameOf(ArSessionState state) {
    switch (state) {
        case ArSessionState::Unsupported: return "Unsupported";
        case ArSessionState::Running: return "Running";
        default: return "Idle";
    }
}

/// A scene that holds one asks the headset for passthrough.
class ArSession final : public Component {
public:
    ArSessionState State = ArSessionState::Idle;
};

}  // namespace zeph
