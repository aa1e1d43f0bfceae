/*
 * Copies decoded JPEG pixels into the QImage that also answers the size queries.
 */
#include "Jpeg.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "detail/JpegDecode.h"
#include "detail/QtGraphics.h"

void TJPEGImage::LoadFromMemory(const void* data, std::size_t size)
{
    vcl::detail::JpegDecoded decoded;
    vcl::detail::DecodeJpeg(static_cast<const unsigned char*>(data), size, &decoded);
    if (decoded.ok == 0) throw Exception(std::string("JPEG error: ") + decoded.message);
    // The decoder's buffer comes from malloc, so free releases it on each way out, including the
    // throw below.
    const std::unique_ptr<unsigned char, decltype(&std::free)> pixels(decoded.pixels, &std::free);

    QImage image(decoded.width, decoded.height, QImage::Format_RGB32);
    if (image.isNull()) throw Exception("JPEG error: out of memory");
    // Source rows are packed without padding, so src simply runs on: a 5-pixel row takes 15 bytes.
    const unsigned char* src = pixels.get();
    for (int y = 0; y < decoded.height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < decoded.width; ++x, src += 3) line[x] = qRgb(src[0], src[1], src[2]);
    }
    // The old picture is replaced only here, after the steps that can throw.
    vcl::detail::GraphicsAccess::Image(*this).image = std::move(image);
}

int TJPEGImage::Width() const { return vcl::detail::ImageOf(*this).width(); }

int TJPEGImage::Height() const { return vcl::detail::ImageOf(*this).height(); }
