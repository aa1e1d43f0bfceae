#pragma once
// The largest picture any loader accepts.

#include <cstdint>

namespace vcl::detail {

constexpr int kMaxImageSide = 16384;
constexpr std::int64_t kMaxImagePixels = 64 * 1024 * 1024;

constexpr bool ImageSizeAllowed(std::int64_t width, std::int64_t height)
{
    return width >= 0 && height >= 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height <= kMaxImagePixels;
}

}  // namespace vcl::detail
