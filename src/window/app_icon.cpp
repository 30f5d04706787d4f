/*
 * Decodes PNG bytes with stb_image into a shared RGBA icon; the pixels are copied out, so stb's
 * buffer is freed before returning.
 */
#include "window/app_icon.h"

#include <stb_image.h>

#include <climits>

namespace window {

std::shared_ptr<const platform::WindowIcon> decode_icon(std::span<const std::uint8_t> png) {
    // stb_image takes the length as int, so larger input is refused unread.
    if (png.empty() || png.size() > static_cast<std::size_t>(INT_MAX)) {
        return nullptr;
    }
    int width = 0;
    int height = 0;
    int channels_in_file = 0;
    // Any colour type or bit depth comes out as 8-bit RGBA.
    stbi_uc* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width,
                                            &height, &channels_in_file, STBI_rgb_alpha);
    if (pixels == nullptr) {
        return nullptr;
    }
    auto icon = std::make_shared<platform::WindowIcon>();
    icon->width = static_cast<std::uint32_t>(width);
    icon->height = static_cast<std::uint32_t>(height);
    // Four bytes per pixel as RGBA was asked for: 16 by 16 copies 1024.
    icon->rgba.assign(pixels, pixels + std::size_t{icon->width} * icon->height * 4);
    stbi_image_free(pixels);
    return icon;
}

}  // namespace window
