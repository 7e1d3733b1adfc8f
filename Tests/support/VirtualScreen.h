#pragma once

#include "Engine/render/RenderTarget.h"
#include "support/Process.h"

namespace zeph {

/// An X server in memory, with no window manager. It sets DISPLAY for this process and for those
/// that it starts.
class VirtualScreen {
public:
    explicit VirtualScreen(Extent size = {1600, 900}, const Lines& serverOptions = {});

    Picture Screenshot() const;

    /// Runs xdotool with these words, and returns what it printed.
    static std::string Xdotool(const std::string& words);
    /// Does what a window manager does when the user closes a window.
    static void AskToClose(unsigned long window);

private:
    Extent m_Size;
    Process m_Server;
};

}  // namespace zeph
