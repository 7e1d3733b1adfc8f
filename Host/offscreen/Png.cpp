/*
 * Saves a picture as an RGBA PNG through libpng's simplified interface, and throws if a step
 * fails.
 */
#include "Host/offscreen/Png.h"

#include "Engine/core/Owned.h"

#include <fmt/format.h>
#include <png.h>

#include <cerrno>
#include <cstring>

namespace zeph {

void WritePng(const std::string& path, const Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.Size.x;
    image.height = picture.Size.y;
    image.format = PNG_FORMAT_RGBA;

    const Owned<std::FILE, std::fclose> file(std::fopen(path.c_str(), "wb"));
    // The row stride of 0 means rows packed without gaps. The flush brings out a late write error,
    // such as a full disk, while it can still be reported.
    const bool written =
        file &&
        png_image_write_to_stdio(&image, file.get(), 0, picture.Pixels.data(), 0, nullptr) &&
        std::fflush(file.get()) == 0;
    if (!written) {
        throw std::runtime_error(fmt::format(
            "cannot write '{}' ({}); choose a path you can write to", path, std::strerror(errno)));
    }
}

}  // namespace zeph
