/*
 * Starts an Xvfb server, points DISPLAY at it, then photographs its screen, runs xdotool on it and
 * asks windows to close. Connect and xdotool find the server through DISPLAY, so a VirtualScreen
 * must be constructed before they are used.
 */
#include "support/VirtualScreen.h"

#include "Engine/core/Owned.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <iterator>

namespace zeph {
namespace {

Lines ServerCommand(Extent size, const Lines& options) {
    // With -displayfd 1 the server picks a free display number and writes it to standard output,
    // where Prints can wait for it. -noreset keeps the server from starting afresh whenever its
    // last client disconnects.
    Lines command{"Xvfb",      "-displayfd", "1",
                  "-nolisten", "tcp",        "-noreset",
                  "-screen",   "0",          fmt::format("{}x{}x24", size.x, size.y)};
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

Owned<::Display, XCloseDisplay> Connect() {
    Owned<::Display, XCloseDisplay> display(XOpenDisplay(nullptr));
    if (!display) throw std::runtime_error("cannot reach the X server");
    return display;
}

}  // namespace

VirtualScreen::VirtualScreen(Extent size, const Lines& serverOptions)
    : m_Size(size), m_Server(ServerCommand(size, serverOptions)) {
    // It prints its number once it is ready.
    if (!m_Server.Prints("\n")) throw std::runtime_error("Xvfb failed: " + m_Server.Errors());
    // An output of "7" and a line break becomes ":7".
    setenv("DISPLAY", (":" + SplitLines(m_Server.Output()).at(0)).c_str(), 1);
}

Picture VirtualScreen::Screenshot() const {
    const auto display = Connect();
    XImage* image = XGetImage(display.get(), DefaultRootWindow(display.get()), 0, 0, m_Size.x,
                              m_Size.y, AllPlanes, ZPixmap);
    Picture picture{m_Size, {}};
    for (int y = 0; y < m_Size.y; ++y) {
        for (int x = 0; x < m_Size.x; ++x) {
            const unsigned long rgb = XGetPixel(image, x, y);
            // Red, green and blue sit in successive bytes, and each cast drops the bits above its
            // own: 0x336699 gives 51, 102 and 153. Alpha is set to opaque.
            picture.Pixels.push_back(
                {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255});
        }
    }
    XDestroyImage(image);
    return picture;
}

std::string VirtualScreen::Xdotool(const std::string& words) {
    std::istringstream stream("xdotool " + words);
    // The words are split at white space and no shell is involved, so quotes do not hold an
    // argument together.
    Process tool(Lines(std::istream_iterator<std::string>(stream), {}));
    if (tool.Wait() != 0) {
        throw std::runtime_error("xdotool " + words + " failed: " + tool.Errors());
    }
    return tool.Output();
}

void VirtualScreen::AskToClose(unsigned long window) {
    const auto display = Connect();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // WM_DELETE_WINDOW as the first value of a WM_PROTOCOLS message asks the program to close the
    // window itself, rather than destroying it.
    event.xclient.data.l[0] = long(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    // With an empty event mask the event goes to the client that created the window. It may wait
    // in Xlib's buffer until XCloseDisplay flushes it.
    XSendEvent(display.get(), window, False, NoEventMask, &event);
}

}  // namespace zeph
