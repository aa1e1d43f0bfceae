// JPEG pictures: decoding good pictures and refusing broken data.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "Jpeg.h"
#include "detail/QtGraphics.h"

using namespace vcl::detail;

namespace {

using Bytes = std::vector<unsigned char>;

// Four quadrants: red, green / blue, white.
QRgb Quadrant(int x, int y, int w, int h)
{
    // With odd sizes the right and bottom parts get the extra pixel: a width of 33 splits into 16
    // and 17.
    const bool right = x >= w / 2, bottom = y >= h / 2;
    if (!bottom) return right ? qRgb(0, 200, 0) : qRgb(220, 20, 20);
    return right ? qRgb(255, 255, 255) : qRgb(20, 20, 220);
}

// Writes a baseline JFIF picture of the quadrants with libjpeg's encoder
// (2 x 2 chroma subsampling by default), or a greyscale one of a single level.
Bytes MakeJpeg(int w, int h, bool grey = false, bool progressive = false)
{
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    // The error handler must be in place before the compressor is created, since creation can
    // already report errors. The standard handler ends the process on a fatal one, so a failed
    // encode stops the test program.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // Starting from a null pointer, libjpeg allocates the buffer itself and the caller must free
    // it. Both variables have to live until compression is finished, when their final values are
    // stored.
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = JDIMENSION(w);
    c.image_height = JDIMENSION(h);
    c.input_components = grey ? 1 : 3;
    c.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on the input colour space, so that is set first. They also reset the
    // quality and scan settings, which is why those calls follow, and all of it must come before
    // jpeg_start_compress.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 95, TRUE);
    if (progressive) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    // Sized for three channels; a grey row uses only the first w bytes.
    std::vector<unsigned char> row(std::size_t(w) * 3);
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (c.next_scanline < c.image_height) {
        const int y = int(c.next_scanline);
        for (int x = 0; x < w; ++x) {
            const QRgb p = grey ? qRgb(90, 90, 90) : Quadrant(x, y, w, h);
            if (grey) {
                row[std::size_t(x)] = std::uint8_t(qRed(p));
            } else {
                row[std::size_t(3 * x)] = std::uint8_t(qRed(p));
                row[std::size_t(3 * x + 1)] = std::uint8_t(qGreen(p));
                row[std::size_t(3 * x + 2)] = std::uint8_t(qBlue(p));
            }
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    // Copied only after finishing, when the size is final, and before the buffer is freed.
    Bytes bytes(out, out + size);
    std::free(out);
    return bytes;
}

::testing::AssertionResult Near(QRgb got, QRgb want, int tolerance)
{
    // Compares channel by channel because JPEG is lossy; alpha is left out. A failure prints both
    // colours in hex, such as ffdc1414 for the red quadrant.
    if (std::abs(qRed(got) - qRed(want)) <= tolerance && std::abs(qGreen(got) - qGreen(want)) <= tolerance &&
        std::abs(qBlue(got) - qBlue(want)) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << got << " is not near " << want;
}

}  // namespace

TEST(Jpeg, DecodesGoodPictures)
{
    struct Case {
        const char* name;
        int w, h;
        bool grey, progressive;
    };
    // With 2 x 2 subsampling libjpeg codes blocks of 16 x 16 pixels, so 33 x 17 runs one pixel
    // into a further block each way and the decoder must crop the rest.
    const Case cases[] = {
        {"106 x 106 colour", 106, 106, false, false},
        {"odd size colour", 33, 17, false, false},
        {"progressive", 64, 48, false, true},
        {"greyscale", 20, 10, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes data = MakeJpeg(c.w, c.h, c.grey, c.progressive);
        TJPEGImage jpeg;
        ASSERT_NO_THROW(jpeg.LoadFromMemory(data.data(), data.size()));
        ASSERT_EQ(jpeg.Width(), c.w);
        ASSERT_EQ(jpeg.Height(), c.h);
        ASSERT_EQ(ImageOf(jpeg).format(), QImage::Format_RGB32);
        // Grey pictures must come out as RGB32 too. A flat level has no edges to blur, hence the
        // tighter tolerance of 3.
        if (c.grey) {
            EXPECT_TRUE(Near(ImageOf(jpeg).pixel(c.w / 2, c.h / 2), qRgb(90, 90, 90), 3));
            continue;
        }
        // Quadrant centres, away from the blurred edges.
        for (int qy : {c.h / 4, 3 * c.h / 4})
            for (int qx : {c.w / 4, 3 * c.w / 4})
                EXPECT_TRUE(Near(ImageOf(jpeg).pixel(qx, qy), Quadrant(qx, qy, c.w, c.h), 12)) << qx << ", " << qy;
    }
}

TEST(Jpeg, AssignsToBitmapAndDraws)
{
    const Bytes data = MakeJpeg(106, 106);
    TJPEGImage jpeg;
    jpeg.LoadFromMemory(data.data(), data.size());
    TBitmap bmp;
    jpeg.AssignTo(bmp);
    EXPECT_EQ(bmp.Width(), 106);
    EXPECT_EQ(bmp.Height(), 106);
    // Exact equality, unlike the comparisons with the source colours: assigning and drawing copy
    // decoded pixels and may add no further loss.
    EXPECT_EQ(ImageOf(bmp), ImageOf(jpeg));

    TBitmap target;
    target.SetSize(120, 120);
    target.Canvas()->Draw(7, 9, &jpeg);
    EXPECT_EQ(ImageOf(target).copy(7, 9, 106, 106), ImageOf(jpeg));
    // The pixel just left of the drawn area must still have the white background, so the drawing
    // neither spills over nor starts early.
    EXPECT_EQ(ImageOf(target).pixel(6, 9), qRgb(255, 255, 255));
}

TEST(Jpeg, BrokenDataRaisesAndKeepsThePicture)
{
    const Bytes good = MakeJpeg(106, 106);
    // Overwrites part of a copy, stopping at its end, so the length stays that of the good
    // picture.
    auto corrupt = [&](std::size_t from, std::size_t count, unsigned char value) {
        Bytes b = good;
        for (std::size_t i = from; i < from + count && i < b.size(); ++i) b[i] = value;
        return b;
    };
    struct Case {
        const char* name;
        Bytes data;
    };
    // The cuts matter most: libjpeg by itself only warns when data ends early and fills in the
    // rest, but here that must raise. The destroyed header starts at 2, keeping the start marker
    // intact. The good picture must be longer than 400 bytes for the iterators to be valid.
    const Case cases[] = {
        {"empty", {}},
        {"garbage", Bytes(300, 0x5A)},
        {"bitmap signature", {'B', 'M', 0, 0, 0, 0}},
        {"start marker only", {0xFF, 0xD8}},
        {"cut after the headers", Bytes(good.begin(), good.begin() + 400)},
        {"cut in half", Bytes(good.begin(), good.begin() + long(good.size() / 2))},
        {"cut before the end", Bytes(good.begin(), good.end() - 20)},
        {"frame header destroyed", corrupt(2, 200, 0xFF)},
        {"scan data replaced by markers", corrupt(good.size() / 2, 40, 0xFF)},
    };
    // Its 10 x 10 size differs from the 106 x 106 of the damaged data, so even a partly stored
    // result would be noticed.
    const Bytes first = MakeJpeg(10, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TJPEGImage jpeg;
        jpeg.LoadFromMemory(first.data(), first.size());
        const QImage before = ImageOf(jpeg);
        try {
            jpeg.LoadFromMemory(c.data.data(), c.data.size());
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            const std::string m = e.Message();
            // rfind with position 0 can match only at the start, so this checks the prefix. The
            // next line asks for more than 15 characters, 12 of them the prefix.
            EXPECT_EQ(m.rfind("JPEG error: ", 0), 0u) << m;
            EXPECT_GT(m.size(), std::strlen("JPEG error: ") + 3) << "carries the library's text";
        }
        EXPECT_EQ(ImageOf(jpeg), before);
    }
    // A null pointer with no bytes is empty data too.
    TJPEGImage jpeg;
    // Nothing was loaded into this object before, so its image must still be null after the
    // refusal.
    EXPECT_THROW(jpeg.LoadFromMemory(nullptr, 0), Exception);
    EXPECT_TRUE(ImageOf(jpeg).isNull());
}
