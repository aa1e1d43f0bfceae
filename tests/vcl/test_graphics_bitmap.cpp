// Windows bitmap files: loading from disk, and decoding each format from memory.
// The tests run in data/graphics (see graphics.cmake).
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>
#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include "Graphics.h"
#include "detail/QtGraphics.h"

using namespace vcl::detail;

namespace {

using Bytes = std::vector<unsigned char>;

// Each call uses a fresh bitmap, so no result depends on an earlier load. A load that succeeds
// returns "(no error)", which matches none of the expected messages and so shows up as a plain
// mismatch.
std::string LoadError(const std::string& path)
{
    TBitmap bmp;
    try {
        bmp.LoadFromFile(path);
    } catch (const Exception& e) {
        return e.Message();
    }
    return "(no error)";
}

// Qt's own BMP reader, as an independent check.
QImage QtDecode(const Bytes& b)
{
    // A null image means Qt could not read the data; it is passed through so that the caller can
    // skip the comparison. Anything else becomes RGB32, since QImage equality also compares
    // formats.
    QImage img;
    img.loadFromData(b.data(), int(b.size()), "BMP");
    return img.isNull() ? img : img.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// ---------------------------------------------------------------------------
TEST(BitmapFile, OpenErrorsNameThePathAsGiven)
{
    struct Case {
        std::string path;
        std::string message;
    };
    // The first four fail at opening and must repeat the path unchanged, backslashes included; the
    // empty path leaves the message ending in a space. The last two are opened but fail to decode,
    // and that message carries no path.
    const Case cases[] = {
        {"Images\\missing.bmp", "Cannot open file Images\\missing.bmp"},
        {"NoSuchFolder\\0.bmp", "Cannot open file NoSuchFolder\\0.bmp"},
        {"Images", "Cannot open file Images"},
        {"", "Cannot open file "},
        {"not-a-bitmap.bmp", "Bitmap image is not valid"},
        {"truncated.bmp", "Bitmap image is not valid"},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadError(c.path), c.message) << c.path;
}

// Devices, FIFOs and files that claim more than any bitmap can hold.
class NotARegularFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so the template must be a writable array and
        // not a string literal.
        char tmpl[] = "/tmp/vcl-bitmap-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        fifo = dir + "/pipe.bmp";
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        // A regular file, unlike the pipe, so it gets past the opening stage. It starts with the
        // right signature, so that alone gives no reason to refuse it; its length of 314572800
        // bytes does.
        huge = dir + "/huge.bmp";
        const int fd = open(huge.c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(write(fd, "BM", 2), 2);
        ASSERT_EQ(ftruncate(fd, 300 * 1024 * 1024), 0);   // sparse: costs no disk
        close(fd);
    }
    void TearDown() override
    {
        // Both entries must go first, because rmdir removes only an empty directory.
        unlink(fifo.c_str());
        unlink(huge.c_str());
        rmdir(dir.c_str());
    }

    // LoadError, but a load still blocked after two seconds fails the test
    // (and is released by opening the other end).
    std::string LoadErrorInTime(const std::string& path)
    {
        // A real thread is needed: a deferred task would not start until get(), and the time limit
        // would measure nothing. The path is captured by value, so the task owns its copy.
        auto result = std::async(std::launch::async, [path] { return LoadError(path); });
        if (result.wait_for(std::chrono::seconds(2)) == std::future_status::timeout) {
            ADD_FAILURE() << "loading " << path << " blocks";
            // Opening a FIFO for reading waits for a writer, so this open wakes the stuck load,
            // and closing it then gives end of file. With O_NONBLOCK the open fails instead of
            // hanging if no reader is there. Without the release, get() below would wait forever.
            const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) close(fd);
        }
        return result.get();
    }

    // Filled by SetUp, dir first, since the other two paths are built from it.
    std::string dir, fifo, huge;
};

TEST_F(NotARegularFile, IsRefusedAtOnceWithoutReading)
{
    struct Case {
        std::string path;
        std::string message;
    };
    // /dev/null has no bytes to read, yet the expected message is the one for opening, not the one
    // for bad data: the kind of file decides. Only the huge file, being a regular one, is reported
    // as an invalid bitmap.
    const Case cases[] = {
        {"/dev/zero", "Cannot open file /dev/zero"},
        {"/dev/urandom", "Cannot open file /dev/urandom"},
        {"/dev/null", "Cannot open file /dev/null"},
        {fifo, "Cannot open file " + fifo},
        {dir, "Cannot open file " + dir},
        {huge, "Bitmap image is not valid"},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadErrorInTime(c.path), c.message) << c.path;
}

TEST(BitmapFile, LoadsBackslashAndSlashPaths)
{
    struct Case {
        std::string path;
        int width, height;
        std::vector<std::vector<TColor>> rows;   // top to bottom
    };
    const TColor dark = RGB(189, 132, 107), light = RGB(255, 247, 198), red = RGB(255, 0, 0),
                 green = RGB(136, 255, 136);
    // The pure red, green and blue pixels reveal swapped channels: with red and blue exchanged,
    // the first row would read blue, green, red.
    const std::vector<std::vector<TColor>> rgb24 = {
        {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)},
        {RGB(10, 20, 30), RGB(255, 255, 255), RGB(255, 247, 198)},
    };
    // Top and bottom rows differ, so a picture loaded upside down fails at the first pixel, red in
    // place of dark.
    const std::vector<std::vector<TColor>> pal8 = {
        {dark, light, red, green, dark},
        {green, green, green, green, green},
        {red, light, dark, light, red},
    };
    const Case cases[] = {
        {"Images\\rgb24.bmp", 3, 2, rgb24},
        {"Images/rgb24.bmp", 3, 2, rgb24},
        {".\\Images\\pal8.bmp", 5, 3, pal8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        TBitmap bmp;
        ASSERT_NO_THROW(bmp.LoadFromFile(c.path));
        // The sizes are asserted before the pixel loop, which runs over the expected width and
        // height and would otherwise ask for pixels outside a smaller image.
        ASSERT_EQ(bmp.Width(), c.width);
        ASSERT_EQ(bmp.Height(), c.height);
        ASSERT_EQ(ImageOf(bmp).format(), QImage::Format_RGB32);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                EXPECT_EQ(QRgbToColor(ImageOf(bmp).pixel(x, y)), c.rows[y][x]) << x << ", " << y;
    }
}

// Covers both stages of failure: a file that opens but does not decode, and one that cannot be
// opened. Neither may clear or resize the picture loaded before.
TEST(BitmapFile, FailedLoadKeepsThePicture)
{
    TBitmap bmp;
    bmp.LoadFromFile("Images\\pal8.bmp");
    const QImage before = ImageOf(bmp);
    EXPECT_THROW(bmp.LoadFromFile("not-a-bitmap.bmp"), Exception);
    EXPECT_THROW(bmp.LoadFromFile("Images\\missing.bmp"), Exception);
    EXPECT_EQ(bmp.Width(), 5);
    EXPECT_EQ(ImageOf(bmp), before);
}

// ---------------------------------------------------------------------------
// An encoder for the formats under test, writing a 7 x 5 picture whose colours
// have channels of 0 or 255 only, so every depth holds them exactly.
namespace {

// One variant of the file layout. Encode reads the masks only when compression is 3, so the plain
// formats leave them zero.
struct Format {
    const char* name;
    int bpp;
    std::uint32_t compression;   // 0 plain, 3 bit fields
    std::uint32_t header;        // 12, 40, 108 or 124
    bool topDown;
    std::uint32_t masks[3];      // red, green, blue for bit fields
};

// The order matters: a position here is also the palette index in the encoded files. One-bit
// pictures use the first two entries, and the run-length test uses the first four as the letters
// K, R, G and B.
const QRgb kColors[8] = {qRgb(0, 0, 0),     qRgb(255, 0, 0),   qRgb(0, 255, 0),     qRgb(0, 0, 255),
                         qRgb(255, 255, 0), qRgb(0, 255, 255), qRgb(255, 0, 255), qRgb(255, 255, 255)};

// Each row starts three colours further on than the one above. With 8 colours the rows begin at
// indexes 0, 3, 6, 1 and 4, all different, so flipped or shifted rows cannot pass. The width of 7
// leaves rows that need padding at every depth but 32 bits.
QImage Sample(int colours)
{
    QImage img(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) img.setPixel(x, y, kColors[(x + 3 * y) % colours]);
    return img;
}

// Both writers put the low byte first, as the bitmap format requires: Put32 of 174 gives AE 00 00
// 00.
void Put16(Bytes& b, unsigned v) { b.push_back(v & 0xFF), b.push_back((v >> 8) & 0xFF); }
void Put32(Bytes& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}

// Sets a channel's whole mask when it is 255 and nothing otherwise, so no scaling is involved, but
// any value in between would be lost as 0. Cyan with the 5-6-5 masks gives 0x07E0 | 0x001F =
// 0x07FF.
std::uint32_t Pack(QRgb p, const std::uint32_t masks[3])
{
    std::uint32_t v = 0;
    const int channel[3] = {qRed(p), qGreen(p), qBlue(p)};
    for (int i = 0; i < 3; ++i)
        if (channel[i] == 255) v |= masks[i];
    return v;
}

// Builds header, palette and pixels separately, then joins them, because the file header must
// state the pixel offset and total size up front. The picture may hold only colours from kColors,
// and only the first two of them at 1 bit.
Bytes Encode(const Format& f, const QImage& img)
{
    const int w = img.width(), h = img.height();
    const int colours = f.bpp == 1 ? 2 : 8;
    Bytes header;
    // The 12-byte header has 16-bit sides and no fields for compression or colour count, so only
    // plain, bottom-up formats can use it.
    if (f.header == 12) {
        Put32(header, 12);
        Put16(header, unsigned(w));
        Put16(header, unsigned(h));
        Put16(header, 1);
        Put16(header, unsigned(f.bpp));
    } else {
        Put32(header, f.header);
        Put32(header, std::uint32_t(w));
        // A negative height marks rows stored top to bottom: -5 is written as 0xFFFFFFFB.
        Put32(header, std::uint32_t(f.topDown ? -h : h));
        Put16(header, 1);
        Put16(header, unsigned(f.bpp));
        Put32(header, f.compression);
        Put32(header, 0);
        Put32(header, 2835);
        Put32(header, 2835);
        // Only 8 colours are stored even at 4 and 8 bits, so a decoder that assumed a full palette
        // of 16 or 256 entries would misplace it against the pixels.
        Put32(header, f.bpp <= 8 ? std::uint32_t(colours) : 0);
        Put32(header, 0);
        // The fields so far take exactly 40 bytes, so the masks land at 40 to 51. A 40-byte header
        // grows to 52 bytes, while the longer ones keep the masks inside and are filled up with
        // zeros.
        if (f.compression == 3)
            for (std::uint32_t m : f.masks) Put32(header, m);   // in the header, or just after a 40-byte one
        while (header.size() < f.header + (f.header == 40 && f.compression == 3 ? 12 : 0)) header.push_back(0);
    }
    Bytes palette;
    if (f.bpp <= 8)
        for (int i = 0; i < colours; ++i) {
            palette.push_back(std::uint8_t(qBlue(kColors[i])));
            palette.push_back(std::uint8_t(qGreen(kColors[i])));
            palette.push_back(std::uint8_t(qRed(kColors[i])));
            // Palette entries take four bytes, but three after a 12-byte header. There the 8
            // entries end at 14 + 12 + 24 = 50, the pixel offset.
            if (f.header != 12) palette.push_back(0);
        }
    const std::uint32_t plain16[3] = {0x7C00, 0x03E0, 0x001F};
    const std::uint32_t plain32[3] = {0xFF0000, 0xFF00, 0xFF};
    Bytes pixels;
    for (int row = 0; row < h; ++row) {
        // Bottom-up files start with the last picture row: for 5 rows, row 0 takes y = 4.
        const int y = f.topDown ? row : h - 1 - row;
        Bytes line;
        unsigned bits = 0, nbits = 0;
        for (int x = 0; x < w; ++x) {
            const QRgb p = img.pixel(x, y);
            if (f.bpp <= 8) {
                // The search has no end test, so a colour outside kColors would run past the
                // array.
                unsigned index = 0;
                while (kColors[index] != p) ++index;
                // Earlier pixels move towards the high bits, so the leftmost pixel ends up highest
                // in the byte.
                bits = (bits << f.bpp) | index;
                nbits += unsigned(f.bpp);
                if (nbits == 8) line.push_back(std::uint8_t(bits)), bits = nbits = 0;
            } else if (f.bpp == 16) {
                Put16(line, Pack(p, f.compression == 3 ? f.masks : plain16));
            } else if (f.bpp == 24) {
                line.push_back(std::uint8_t(qBlue(p)));
                line.push_back(std::uint8_t(qGreen(p)));
                line.push_back(std::uint8_t(qRed(p)));
            } else {
                const std::uint32_t* m = f.compression == 3 ? f.masks : plain32;
                // The filler makes a decoder that fails to mask fields give wrong colours. With
                // the plain masks white becomes 0xAAFFFFFF; where the low byte is unused, the
                // filler goes there.
                Put32(line, Pack(p, m) | (~(m[0] | m[1] | m[2]) & 0xAAAAAAAAu));   // filler in unused bits
            }
        }
        // Moves a partly filled last byte up to its high bits. At 1 bit, seven pixels 0101010
        // become 01010100, or 0x54; at 4 bits the seventh pixel takes the high half of the fourth
        // byte.
        if (nbits > 0) line.push_back(std::uint8_t(bits << (8 - nbits)));
        while (line.size() % 4 != 0) line.push_back(0);
        pixels.insert(pixels.end(), line.begin(), line.end());
    }
    Bytes file = {'B', 'M'};
    // Counts the 14-byte file header too: the 1-bit file has 14 + 40 + 8 = 62, and the 5-6-5 one
    // 14 + 52 = 66.
    const std::uint32_t off = std::uint32_t(14 + header.size() + palette.size());
    Put32(file, std::uint32_t(off + pixels.size()));
    Put32(file, 0);
    Put32(file, off);
    file.insert(file.end(), header.begin(), header.end());
    file.insert(file.end(), palette.begin(), palette.end());
    file.insert(file.end(), pixels.begin(), pixels.end());
    return file;
}

const Format kFormats[] = {
    {"1 bit", 1, 0, 40, false, {}},
    {"4 bits", 4, 0, 40, false, {}},
    {"8 bits", 8, 0, 40, false, {}},
    {"8 bits, core header", 8, 0, 12, false, {}},
    {"24 bits, core header", 24, 0, 12, false, {}},
    {"16 bits 5-5-5", 16, 0, 40, false, {}},
    {"16 bits 5-6-5 fields", 16, 3, 40, false, {0xF800, 0x07E0, 0x001F}},
    {"24 bits", 24, 0, 40, false, {}},
    {"24 bits top-down", 24, 0, 40, true, {}},
    {"32 bits", 32, 0, 40, false, {}},
    {"32 bits fields, reordered", 32, 3, 40, false, {0x000000FF, 0x0000FF00, 0x00FF0000}},
    {"32 bits fields, v4 header", 32, 3, 108, false, {0x00FF0000, 0x0000FF00, 0x000000FF}},
    {"32 bits fields, v5 header top-down", 32, 3, 124, true, {0xFF000000, 0x00FF0000, 0x0000FF00}},
    {"8 bits, v5 header", 8, 0, 124, false, {}},
};

}  // namespace

TEST(BitmapDecode, EveryFormatGivesThePicture)
{
    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.name);
        const QImage expected = Sample(f.bpp == 1 ? 2 : 8);
        const Bytes file = Encode(f, expected);
        TBitmap bmp;
        ASSERT_NO_THROW(bmp.LoadFromMemory(file.data(), file.size()));
        EXPECT_EQ(ImageOf(bmp), expected);
        // Where Qt reads the format too, it agrees; Qt scales 5-bit channels to
        // 248 at most, where white must stay white, so 16 bits are left out.
        const QImage qt = QtDecode(file);
        // A null image means Qt does not read this variant, which is no failure of the decoder
        // under test.
        if (!qt.isNull() && f.bpp != 16) {
            EXPECT_EQ(ImageOf(bmp), qt);
        }
    }
}

TEST(BitmapDecode, RunLengthEncoded)
{
    struct Case {
        const char* name;
        int bpp;
        Bytes data;
        std::vector<std::string> rows;   // top to bottom, letters index "KRGB"
    };
    // Rows are coded from the bottom up, and pixels the data never reaches stay at index 0, K. In
    // the first case 2,1 and 2,2 give RRGG, 0,0 ends the line, and 0,3 announces the literals
    // 3,2,1 with a zero to keep an even length, giving BGR and an untouched K. In rle4 a run
    // alternates two half-bytes: 4,0x12 gives RGRG.
    const Case cases[] = {
        {"rle8 runs, literal, end of line",
         8,
         {2, 1, 2, 2, 0, 0, 0, 3, 3, 2, 1, 0, 0, 1},
         {"BGRK", "RRGG"}},
        {"rle8 delta", 8, {0, 2, 1, 1, 1, 3, 0, 1}, {"KBKK", "KKKK"}},
        {"rle8 delta past the edge, then a row begun", 8, {1, 1, 0, 2, 9, 0, 0, 0, 2, 2, 0, 1}, {"GGKK", "RKKK"}},
        {"rle8 run past the edge is cut", 8, {9, 2, 0, 0, 1, 1, 0, 1}, {"RKKK", "GGGG"}},
        {"rle8 ends without end mark", 8, {4, 3}, {"KKKK", "BBBB"}},
        {"rle4 runs and literal", 4, {4, 0x12, 0, 0, 0, 3, 0x31, 0x20, 0, 1}, {"BRGK", "RGRG"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes file = {'B', 'M'};
        // File header, info header and four palette entries of 4 bytes: 70 bytes before the data.
        const std::uint32_t off = 14 + 40 + 16;
        Put32(file, std::uint32_t(off + c.data.size()));
        Put32(file, 0);
        Put32(file, off);
        Put32(file, 40);
        Put32(file, 4);
        Put32(file, 2);
        Put16(file, 1);
        Put16(file, unsigned(c.bpp));
        // Compression 1 is run-length coding for 8 bits, 2 the one for 4 bits; each goes only with
        // its own depth.
        Put32(file, c.bpp == 8 ? 1 : 2);
        Put32(file, std::uint32_t(c.data.size()));
        Put32(file, 0);
        Put32(file, 0);
        Put32(file, 4);
        Put32(file, 0);
        // Dropping the alpha byte leaves blue, green, red and zero in file order: red is stored as
        // 00 00 FF 00.
        for (QRgb p : {kColors[0], kColors[1], kColors[2], kColors[3]}) Put32(file, p & 0xFFFFFF);
        file.insert(file.end(), c.data.begin(), c.data.end());

        TBitmap bmp;
        ASSERT_NO_THROW(bmp.LoadFromMemory(file.data(), file.size()));
        ASSERT_EQ(ImageOf(bmp).size(), QSize(4, 2));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) {
                const int index = int(std::string("KRGB").find(c.rows[y][x]));
                EXPECT_EQ(ImageOf(bmp).pixel(x, y), kColors[index]) << x << ", " << y;
            }
    }
}

TEST(BitmapDecode, BadDataIsNotValid)
{
    const Format plain24 = {"24", 24, 0, 40, false, {}};
    // The base is 174 bytes: 54 of headers and five rows of 24. Each broken case changes as little
    // as it can, so that one fault decides the result.
    const Bytes good = Encode(plain24, Sample(8));
    // Overwrites bytes of a copy from the given offset and never changes the length; at() throws
    // if an offset lies outside the file.
    auto with = [&](std::size_t at, std::initializer_list<unsigned char> bytes) {
        Bytes b = good;
        for (unsigned char v : bytes) b.at(at++) = v;
        return b;
    };
    struct Case {
        const char* name;
        Bytes data;
    };
    // Offsets used here: 10 pixel offset, 14 header size, 18 width, 22 height, 28 depth, 30
    // compression. A row has 21 colour bytes and 3 of padding, so cutting 4 loses a real one.
    // 0x4001 is 16385, one over the limit, while 16384 by 16384 keeps each side within it and
    // fails on the total. The most negative height has no positive 32-bit counterpart. At depth 8
    // the pixels still start at 54, leaving no room for a palette.
    const Case cases[] = {
        {"empty", {}},
        {"signature only", {'B', 'M'}},
        {"wrong signature", with(0, {'M', 'B'})},
        {"header cut short", Bytes(good.begin(), good.begin() + 40)},
        {"pixels cut short", Bytes(good.begin(), good.end() - 4)},   // the last row's padding may be missing
        {"unknown header size", with(14, {20, 0, 0, 0})},
        {"zero width", with(18, {0, 0, 0, 0})},
        {"zero height", with(22, {0, 0, 0, 0})},
        {"negative width", with(18, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"side over 16384", with(18, {0x01, 0x40, 0, 0})},
        {"too many pixels", with(18, {0, 0x40, 0, 0, 0, 0x40, 0, 0})},
        {"most negative height", with(22, {0, 0, 0, 0x80})},
        {"depth 7", with(28, {7, 0})},
        {"jpeg compression", with(30, {4, 0, 0, 0})},
        {"run-length with 24 bits", with(30, {1, 0, 0, 0})},
        {"bit fields with 24 bits", with(30, {3, 0, 0, 0})},
        {"pixel offset past the end", with(10, {0xFF, 0xFF, 0, 0})},
        {"pixel offset inside the header", with(10, {20, 0, 0, 0})},
        {"palette missing", with(28, {8, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBitmap bmp;
        try {
            bmp.LoadFromMemory(c.data.data(), c.data.size());
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Bitmap image is not valid");
        }
        // The bitmap was empty before the load, so a width other than 0 would mean a failed load
        // had left something behind.
        EXPECT_EQ(bmp.Width(), 0);
    }
}
