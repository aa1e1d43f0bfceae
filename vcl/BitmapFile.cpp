// Decoder for Windows bitmap files (.bmp).
//
// Headers: the 12-byte core header and the 40/52/56/108/124-byte info headers.
// Formats: 1, 4 and 8 bits with a palette (8 and 4 also run-length encoded),
// 16 bits (5-5-5 or bit fields), 24 bits, 32 bits (8-8-8 or bit fields; the
// fourth byte and any alpha mask are ignored). Rows are bottom-up unless the
// height is negative.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "detail/BitmapDecode.h"
#include "detail/ImageLimits.h"

namespace vcl::detail {
namespace {

// Compared with the header field at offset 30. The two bit-field values differ in how many masks
// follow a 40-byte header: three for kBiBitfields, four for kBiAlphaBitfields.
enum : std::uint32_t {
    kBiRgb = 0,
    kBiRle8 = 1,
    kBiRle4 = 2,
    kBiBitfields = 3,
    kBiAlphaBitfields = 6,
};

// A view of the caller's buffer, which it does not own. The read methods do no bounds check, so
// Has must have accepted the range first.
class Reader {
public:
    Reader(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}
    bool Has(std::size_t offset, std::size_t count) const
    {
        // Comparing with the remaining size avoids computing offset + count, which could wrap.
        // With size 100, offset 90 and count 20, the test 20 <= 10 fails.
        return offset <= size_ && count <= size_ - offset;
    }
    // Putting the value together from bytes makes it independent of the host's byte order and of
    // alignment.
    std::uint16_t U16(std::size_t at) const { return std::uint16_t(data_[at] | (data_[at + 1] << 8)); }
    std::uint32_t U32(std::size_t at) const
    {
        return std::uint32_t(data_[at]) | (std::uint32_t(data_[at + 1]) << 8) |
               (std::uint32_t(data_[at + 2]) << 16) | (std::uint32_t(data_[at + 3]) << 24);
    }
    std::int32_t I32(std::size_t at) const { return std::int32_t(U32(at)); }
    const unsigned char* At(std::size_t at) const { return data_ + at; }
    std::size_t Size() const { return size_; }

private:
    const unsigned char* data_;
    std::size_t size_;
};

// One channel of a bit-field pixel, scaled to 8 bits.
class Channel {
public:
    // The mask 0x03E0 gives shift_ 5, bits_ 5 and max_ 31. A zero mask returns early, and Get then
    // yields 0 for that channel.
    explicit Channel(std::uint32_t mask) : mask_(mask)
    {
        if (mask == 0) return;
        shift_ = std::countr_zero(mask);
        bits_ = 32 - std::countl_zero(mask) - shift_;
        // Shifting a 32-bit value by 32 is undefined, so a full mask gets its maximum directly.
        max_ = bits_ >= 32 ? 0xFFFFFFFFu : ((1u << bits_) - 1);
    }
    std::uint32_t Get(std::uint32_t pixel) const
    {
        if (mask_ == 0) return 0;
        const std::uint32_t v = (pixel & mask_) >> shift_;
        // Wide channels keep their top 8 bits. Narrow ones are scaled so that the maximum becomes
        // exactly 255: in 5 bits, 31 gives 255 and 16 gives 16 * 255 / 31 = 131.
        if (bits_ >= 8) return v >> (bits_ - 8);
        return v * 255u / max_;
    }

private:
    std::uint32_t mask_;
    int shift_ = 0;
    int bits_ = 0;
    std::uint32_t max_ = 1;
};

// Each argument must be at most 255, because a larger one would spill into the neighbouring byte.
// The top byte is set to opaque.
QRgb Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// What ReadLayout hands to the decoders. Once it has returned true, width and height are positive,
// an indexed format has a full palette, and pixels is not past the end of the data.
struct Layout {
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool topDown = false;
    int bpp = 0;
    std::uint32_t compression = kBiRgb;
    std::uint32_t masks[3] = {0, 0, 0};
    std::vector<QRgb> palette;
    std::size_t pixels = 0;   // offset of the pixel data
};

// Returns false for a header it does not accept, and may leave l partly filled when it does.
bool ReadLayout(const Reader& in, Layout& l)
{
    // 18 bytes cover the 14-byte file header and the header size that follows it, which selects
    // the branch below.
    if (!in.Has(0, 18) || in.At(0)[0] != 'B' || in.At(0)[1] != 'M') return false;
    const std::size_t offBits = in.U32(10);
    const std::uint32_t headerSize = in.U32(14);
    std::size_t paletteAt = 14 + std::size_t(headerSize);
    std::size_t entrySize = 4;
    std::uint32_t colorsUsed = 0;

    if (headerSize == 12) {
        if (!in.Has(14, 12)) return false;
        l.width = in.U16(18);
        l.height = in.U16(20);
        l.bpp = in.U16(24);
        // Palette entries after a core header have three bytes. This header sets no compression or
        // colour count, so the defaults stand: uncompressed, full palette.
        entrySize = 3;
        if (l.bpp != 1 && l.bpp != 4 && l.bpp != 8 && l.bpp != 24) return false;
    } else if (headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108 ||
               headerSize == 124) {
        if (!in.Has(14, headerSize)) return false;
        l.width = in.I32(18);
        l.height = in.I32(22);
        l.bpp = in.U16(28);
        l.compression = in.U32(30);
        colorsUsed = in.U32(46);
        if (l.height < 0) {
            l.topDown = true;
            // Height is held in 64 bits, so even the lowest 32-bit value can be negated without
            // overflow.
            l.height = -l.height;
        }
        const bool fields = l.compression == kBiBitfields || l.compression == kBiAlphaBitfields;
        if (fields) {
            if (l.bpp != 16 && l.bpp != 32) return false;
            // 54 is 14 + 40. Longer headers hold the masks inside themselves at this same offset,
            // so only the 40-byte header needs the extra check and moves the palette.
            std::size_t masksAt = 54;
            if (headerSize == 40) {
                // The masks follow the header and come before any palette.
                const std::size_t count = l.compression == kBiAlphaBitfields ? 4 : 3;
                if (!in.Has(masksAt, count * 4)) return false;
                paletteAt += count * 4;
            }
            for (int i = 0; i < 3; ++i) l.masks[i] = in.U32(masksAt + 4 * std::size_t(i));
        } else if (l.compression == kBiRgb) {
            if (l.bpp != 1 && l.bpp != 4 && l.bpp != 8 && l.bpp != 16 && l.bpp != 24 && l.bpp != 32)
                return false;
            // Default masks let plain 16 and 32-bit pixels go through the same Channel code as bit
            // fields.
            if (l.bpp == 16) {
                l.masks[0] = 0x7C00;
                l.masks[1] = 0x03E0;
                l.masks[2] = 0x001F;
            } else if (l.bpp == 32) {
                l.masks[0] = 0x00FF0000;
                l.masks[1] = 0x0000FF00;
                l.masks[2] = 0x000000FF;
            }
        } else if (l.compression == kBiRle8) {
            // DecodeRle counts rows from the bottom, so a top-down encoded picture is refused.
            if (l.bpp != 8 || l.topDown) return false;
        } else if (l.compression == kBiRle4) {
            if (l.bpp != 4 || l.topDown) return false;
        } else {
            return false;
        }
    } else {
        return false;
    }

    // Comes before the stride arithmetic and the image allocation, both of which rely on bounded
    // sizes.
    if (l.width <= 0 || l.height <= 0 || !ImageSizeAllowed(l.width, l.height)) return false;

    if (l.bpp <= 8) {
        const std::uint32_t full = 1u << l.bpp;
        // Zero means the full palette, and larger counts are capped to it. With 8 bits, a palette
        // at 54 and pixels at 118, the gap leaves room for (118 - 54) / 4 = 16 entries, whatever
        // was declared.
        std::uint32_t count = colorsUsed == 0 || colorsUsed > full ? full : colorsUsed;
        // Files often hold fewer entries than they declare: the pixels start where they end.
        if (offBits > paletteAt) count = std::min<std::uint32_t>(count, std::uint32_t((offBits - paletteAt) / entrySize));
        else count = 0;
        if (count == 0 || !in.Has(paletteAt, count * entrySize)) return false;
        // Sized for every index the depth can express, so the decoders need no index check.
        // Entries absent from the file stay black.
        l.palette.resize(full, Rgb(0, 0, 0));
        for (std::uint32_t i = 0; i < count; ++i) {
            const unsigned char* e = in.At(paletteAt + i * entrySize);
            l.palette[i] = Rgb(e[2], e[1], e[0]);
        }
    }

    // Pixels may not start inside the headers. An offset equal to the size passes here:
    // DecodeUncompressed then fails its own check, while DecodeRle fills the picture with entry 0.
    if (offBits < 14 + std::size_t(headerSize) || offBits > in.Size()) return false;
    l.pixels = offBits;
    return true;
}

bool DecodeUncompressed(const Reader& in, const Layout& l, QImage& img)
{
    const std::int64_t rowBits = l.width * l.bpp;
    // Rows are padded to 4 bytes. A width of 5 at 24 bits has 120 bits, so the stride is (120 +
    // 31) / 32 * 4 = 16 bytes.
    const std::int64_t stride = (rowBits + 31) / 32 * 4;
    // The last row may lack its padding: two such rows need 16 + 15 = 31 bytes, not 32. This one
    // check covers the reads in the loop below.
    const std::int64_t need = stride * (l.height - 1) + (rowBits + 7) / 8;
    if (!in.Has(l.pixels, std::size_t(need))) return false;

    const Channel r(l.masks[0]), g(l.masks[1]), b(l.masks[2]);
    const int w = int(l.width);
    for (int row = 0; row < int(l.height); ++row) {
        const unsigned char* src = in.At(l.pixels + std::size_t(stride * row));
        const int y = l.topDown ? row : int(l.height) - 1 - row;
        QRgb* dst = reinterpret_cast<QRgb*>(img.scanLine(y));
        switch (l.bpp) {
        case 1:
        case 4:
        case 8: {
            const int perByte = 8 / l.bpp;
            const unsigned mask = (1u << l.bpp) - 1;
            for (int x = 0; x < w; ++x) {
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4 and x
                // = 1 by 0; at 1 bit the shift runs from 7 down to 0.
                const int shift = 8 - l.bpp * (x % perByte + 1);
                dst[x] = l.palette[(src[x / perByte] >> shift) & mask];
            }
            break;
        }
        case 16:
            for (int x = 0; x < w; ++x) {
                const std::uint32_t p = std::uint32_t(src[2 * x] | (src[2 * x + 1] << 8));
                dst[x] = Rgb(r.Get(p), g.Get(p), b.Get(p));
            }
            break;
        case 24:
            // The file stores blue, green, red.
            for (int x = 0; x < w; ++x) dst[x] = Rgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
            break;
        case 32:
            for (int x = 0; x < w; ++x) {
                const unsigned char* s = src + 4 * x;
                const std::uint32_t p = std::uint32_t(s[0]) | (std::uint32_t(s[1]) << 8) |
                                        (std::uint32_t(s[2]) << 16) | (std::uint32_t(s[3]) << 24);
                dst[x] = Rgb(r.Get(p), g.Get(p), b.Get(p));
            }
            break;
        // ReadLayout lets no depth through other than the six handled above.
        default:
            return false;
        }
    }
    return true;
}

// Run-length encoded 8 or 4 bits. Pixels the data never sets keep palette
// entry 0; data that ends early ends the picture. Every pixel is written once:
// those the data skips are filled as the position moves past them, which it
// does only forwards (right, then up).
void DecodeRle(const Reader& in, const Layout& l, QImage& img)
{
    const bool four = l.bpp == 4;
    const std::int64_t w = l.width, h = l.height;
    uchar* const bits = img.bits();
    const std::int64_t stride = img.bytesPerLine();
    auto row = [&](std::int64_t fromBottom) { return reinterpret_cast<QRgb*>(bits + (h - 1 - fromBottom) * stride); };
    // Every pixel before (doneX, doneY), in the data's order, is set.
    std::int64_t doneX = 0, doneY = 0;
    // Fills from the done position up to the target. With w = 4, done at (2, 0) and target (1, 2),
    // it sets pixels 2 and 3 of row 0, the whole of row 1 and pixel 0 of row 2. toY must not
    // exceed h.
    auto skipTo = [&](std::int64_t toX, std::int64_t toY) {
        for (; doneY < toY; ++doneY, doneX = 0) std::fill(row(doneY) + doneX, row(doneY) + w, l.palette[0]);
        if (doneY < h && doneX < toX) {
            std::fill(row(doneY) + doneX, row(doneY) + toX, l.palette[0]);
            doneX = toX;
        }
    };
    std::int64_t x = 0, y = 0;   // y counts rows from the bottom
    std::size_t at = l.pixels;
    const std::size_t end = in.Size();
    auto put = [&](unsigned index) {
        // A move can leave x beyond the right edge. Such pixels are dropped, but x still advances.
        if (x < w && y < h) {
            skipTo(x, y);
            row(y)[x] = l.palette[index];
            doneX = x + 1;
        }
        ++x;
    };
    while (at + 2 <= end && y < h) {
        const unsigned count = in.At(at)[0];
        const unsigned value = in.At(at)[1];
        at += 2;
        if (count > 0) {
            // A 4-bit run alternates the two halves of value, high half first: count 5 with 0x12
            // gives 1, 2, 1, 2, 1. A run stops at the right edge and does not wrap into the next
            // row.
            for (unsigned i = 0; i < count && x < w; ++i)
                put(four ? ((i & 1) ? value & 0x0F : value >> 4) : value);
            continue;
        }
        if (value == 0) {   // end of line
            x = 0;
            ++y;
        } else if (value == 1) {   // end of picture
            break;
        } else if (value == 2) {   // move right and up
            if (at + 2 > end) break;
            x += in.At(at)[0];
            y += in.At(at)[1];
            at += 2;
        } else {   // literal run of `value` pixels, padded to an even byte count
            // Five 4-bit pixels take (5 + 1) / 2 = 3 bytes, plus one of padding.
            const std::size_t bytes = four ? (value + 1) / 2 : value;
            if (!in.Has(at, bytes)) break;
            const unsigned char* src = in.At(at);
            for (unsigned i = 0; i < value && x < w; ++i)
                put(four ? ((i & 1) ? src[i / 2] & 0x0F : src[i / 2] >> 4) : src[i]);
            // Advances by the stored length even if the right edge cut the run short, so the next
            // code is read from the right place. If the padding byte is missing at the end of the
            // data, the loop condition stops the decoding.
            at += bytes + (bytes & 1);
        }
    }
    // Fills what the data left unset, up to the top row.
    skipTo(0, h);
}

}  // namespace

// Writes out only on success, so the caller's image is untouched when this returns false.
bool DecodeBitmapFile(const unsigned char* data, std::size_t size, QImage& out)
{
    if (data == nullptr) return false;
    const Reader in(data, size);
    Layout l;
    if (!ReadLayout(in, l)) return false;
    QImage img(int(l.width), int(l.height), QImage::Format_RGB32);
    if (img.isNull()) return false;
    // DecodeRle reports no failure, because data that stops early still makes a picture.
    if (l.compression == kBiRle8 || l.compression == kBiRle4) {
        DecodeRle(in, l, img);
    } else if (!DecodeUncompressed(in, l, img)) {
        return false;
    }
    out = std::move(img);
    return true;
}

}  // namespace vcl::detail
