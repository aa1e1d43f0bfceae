#pragma once
// The decoder for Windows bitmap files (.bmp).

#include <cstddef>

#include <QImage>

namespace vcl::detail {
// Decodes a whole .bmp file into a Format_RGB32 image; false when it is not valid.
bool DecodeBitmapFile(const unsigned char* data, std::size_t size, QImage& out);
}  // namespace vcl::detail
