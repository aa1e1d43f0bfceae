// Draws the piece pictures (Images/0.bmp .. 4.bmp) and the About box picture
// (about.jpg plus its form-resource hex block) from plain geometry.
//
//   make_pictures <images dir> <about dir> [board preview .ppm]

#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Colours and images

struct Rgb {
    float r = 0, g = 0, b = 0;
};

Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
Rgb operator*(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
Rgb Mix(Rgb a, Rgb b, float t) { return a * (1 - t) + b * t; }

constexpr Rgb kTransparent{255, 247, 198};  // also the light squares
constexpr Rgb kDarkSquare{189, 132, 107};
constexpr Rgb kLastMove{255, 0, 0};
constexpr Rgb kHighlight{136, 255, 136};
constexpr Rgb kBlack{0, 0, 0};

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // top-down, 3 bytes a pixel

    Image(int w, int h, Rgb fill) : width(w), height(h), rgb(std::size_t(w) * h * 3)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) Set(x, y, fill);
    }
    std::uint8_t* At(int x, int y) { return &rgb[(std::size_t(y) * width + x) * 3]; }
    const std::uint8_t* At(int x, int y) const { return &rgb[(std::size_t(y) * width + x) * 3]; }
    void Set(int x, int y, Rgb c)
    {
        auto q = [](float v) { return std::uint8_t(std::clamp(std::lround(v), 0L, 255L)); };
        std::uint8_t* p = At(x, y);
        p[0] = q(c.r), p[1] = q(c.g), p[2] = q(c.b);
    }
    bool Is(int x, int y, Rgb c) const
    {
        const std::uint8_t* p = At(x, y);
        return p[0] == c.r && p[1] == c.g && p[2] == c.b;
    }
};

// ---------------------------------------------------------------------------
// Small geometry helpers

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float SmoothStep(float e0, float e1, float x)
{
    const float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// A smooth bump of the given height, centred on c, that is zero beyond c +- w.
float Bump(float x, float c, float w, float height)
{
    const float t = (x - c) / w;
    if (t <= -1 || t >= 1) return 0;
    return height * 0.5f * (1 + std::cos(t * std::numbers::pi_v<float>));
}

struct Vec3 {
    float x, y, z;
};

Vec3 Normalize(Vec3 v)
{
    const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / l, v.y / l, v.z / l};
}

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Light from the top left and a little in front; the viewer looks straight down.
const Vec3 kLight = Normalize({-0.6f, -0.75f, 0.7f});
const Vec3 kHalf = Normalize({kLight.x, kLight.y, kLight.z + 1});

// Distance from (px, py) to the outline of a polygon; negative inside it.
template <std::size_t N>
float PolygonDistance(float px, float py, const std::array<std::array<float, 2>, N>& v)
{
    float d = 1e9f;
    bool inside = false;
    for (std::size_t i = 0, j = N - 1; i < N; j = i++) {
        const float ex = v[i][0] - v[j][0], ey = v[i][1] - v[j][1];
        const float wx = px - v[j][0], wy = py - v[j][1];
        const float t = Clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey));
        const float dx = wx - ex * t, dy = wy - ey * t;
        d = std::min(d, dx * dx + dy * dy);
        if ((v[j][1] > py) != (v[i][1] > py) && px < ex * (py - v[j][1]) / ey + v[j][0]) inside = !inside;
    }
    return inside ? -std::sqrt(d) : std::sqrt(d);
}

// ---------------------------------------------------------------------------
// The piece. All lengths are in pixels of the 48 x 48 picture; (0, 0) is the
// centre of the piece's top face.

constexpr float kRadius = 22.0f;     // of the top face
constexpr float kThickness = 3.0f;   // visible edge band below the face
constexpr float kFaceY = 24.0f - kThickness / 2;  // face centre in the picture

struct Material {
    Rgb base;          // colour of a flat, lit part of the face
    Rgb edge;          // colour of the edge band
    float ambient;     // share of light that does not depend on the normal
    float specular;    // strength of the highlight
    float shininess;
    Rgb shine{255, 255, 255};  // colour of the highlight
};

const Material kIvory{{236, 222, 204}, {184, 164, 136}, 0.55f, 0.30f, 40};
const Material kEbony{{44, 42, 42}, {30, 28, 28}, 0.50f, 0.90f, 30};

// Height of the top face over the distance r from its centre: a rounded outer
// edge, a raised rim, a groove inside it and a shallow ring in the middle.
float FaceHeight(float r, bool fineRing)
{
    float h = 0;
    h += Bump(r, 18.6f, 3.2f, 1.1f);                       // rim
    h -= Bump(r, 14.6f, 1.3f, 0.7f);                       // groove
    if (fineRing) h -= Bump(r, 8.5f, 0.9f, 0.35f);         // inner ring
    const float edge = r - (kRadius - 1.6f);               // rounded off edge
    if (edge > 0) h -= 1.6f - std::sqrt(std::max(0.0f, 1.6f * 1.6f - edge * edge));
    return h;
}

// Light beyond full brightness turns a colour towards the highlight colour
// instead of clipping it channel by channel (which would shift its hue).
Rgb Expose(Rgb c, Rgb shine = {255, 255, 255})
{
    const float top = std::max({c.r, c.g, c.b});
    if (top <= 255) return c;
    return Mix(c * (255 / top), shine, Clamp01((top - 255) / 30));
}

Rgb Lit(const Material& m, Vec3 n)
{
    const float diffuse = std::max(0.0f, Dot(n, kLight)) / kLight.z;  // 1 on a flat face
    const float glint = std::pow(std::max(0.0f, Dot(n, kHalf)), m.shininess) * m.specular;
    return Expose(m.base * (m.ambient + (1 - m.ambient) * diffuse) + m.shine * glint, m.shine);
}

// The crown on a king's face. Its shape is laid out in its own units, centred
// on the face; kCrownScale sizes it.
constexpr float kCrownScale = 1.12f;

void ToCrown(float x, float y, float& u, float& v)
{
    u = x / kCrownScale;
    v = y / kCrownScale - 1.6f;
}

// Distance in face pixels from (x, y) to the crown's outline; negative inside.
float CrownDistance(float x, float y)
{
    float u, v;
    ToCrown(x, y, u, v);
    static const std::array<std::array<float, 2>, 7> body{{
        {-9.5f, 7.0f}, {9.5f, 7.0f}, {10.6f, -4.6f}, {5.4f, 0.2f},  // foot, right side
        {0.0f, -7.4f}, {-5.4f, 0.2f}, {-10.6f, -4.6f},              // points
    }};
    float d = PolygonDistance(u, v, body);
    const float balls[3][2] = {{-10.6f, -5.6f}, {0.0f, -8.6f}, {10.6f, -5.6f}};
    for (const auto& b : balls) d = std::min(d, std::hypot(u - b[0], v - b[1]) - 1.9f);
    return d * kCrownScale;
}

// Colour of the crown at (x, y), d being CrownDistance(x, y) < 0.
Rgb Crown(float x, float y, float d, bool onDark)
{
    const Rgb outline = onDark ? Rgb{20, 14, 4} : Rgb{70, 44, 8};
    if (d > -0.9f) return outline;
    // A bevel: near the outline the surface leans outwards.
    const float e = 0.05f;
    const float gx = (CrownDistance(x + e, y) - CrownDistance(x - e, y)) / (2 * e);
    const float gy = (CrownDistance(x, y + e) - CrownDistance(x, y - e)) / (2 * e);
    const float lean = 1.4f * SmoothStep(-2.4f, -0.9f, d);
    const Vec3 n = Normalize({gx * lean, gy * lean, 1});
    const Material gold{{226, 170, 44}, {}, 0.45f, 0.45f, 14, {255, 220, 120}};
    float u, v;
    ToCrown(x, y, u, v);
    Rgb c = Expose(Lit(gold, n) * (1.08f - 0.012f * (v + 8)), gold.shine);  // brighter at the top
    if (v > 2.6f) {  // the band across the foot, with three jewels
        c = c * 0.9f;
        if (v < 3.2f) c = c * 0.65f;
        for (float ju : {-5.6f, 0.0f, 5.6f}) {
            const float j = std::hypot(u - ju, v - 4.8f);
            if (j < 1.25f) c = Mix(Rgb{214, 52, 44}, Rgb{120, 14, 14}, j / 1.25f);
            if (std::hypot(u - ju + 0.45f, v - 4.35f) < 0.45f) c = Rgb{255, 210, 200};
        }
    }
    return c;
}

enum class Kind { WhiteMan, BlackMan, WhiteKing, BlackKing };

bool IsKing(Kind k) { return k == Kind::WhiteKing || k == Kind::BlackKing; }
bool IsDark(Kind k) { return k == Kind::BlackMan || k == Kind::BlackKing; }

// The colour of the piece at (x, y) relative to the face centre, or false
// when the point is outside the piece.
bool PieceColour(Kind kind, float x, float y, Rgb& out)
{
    const Material& m = IsDark(kind) ? kEbony : kIvory;
    const float r = std::hypot(x, y);
    if (r <= kRadius) {
        const float e = 0.05f;
        const bool fine = !IsKing(kind);
        const float slope = (FaceHeight(r + e, fine) - FaceHeight(std::max(0.0f, r - e), fine)) / (2 * e);
        const Vec3 n = r > 0 ? Normalize({-slope * x / r, -slope * y / r, 1}) : Vec3{0, 0, 1};
        // A soft gradient across the whole face, lighter towards the light.
        const float glow = 1.0f + 0.06f * (-(x * kLight.x + y * kLight.y) / kRadius);
        Rgb c = Expose(Lit(m, n) * glow);
        if (IsKing(kind)) {
            const float d = CrownDistance(x, y);
            if (d < 0) {
                c = Crown(x, y, d, IsDark(kind));
            } else if (CrownDistance(x - 0.9f, y - 1.1f) < 0) {
                c = c * 0.72f;  // the crown's shadow on the face
            }
        }
        out = c;
        return true;
    }
    // The edge band: points below the face, above the bottom outline.
    if (std::abs(x) >= kRadius || y <= 0) return false;
    const float half = std::sqrt(kRadius * kRadius - x * x);
    if (y > half + kThickness) return false;
    const float nx = x / kRadius;
    const float lit = 0.78f - 0.30f * nx;        // left lighter than right
    const float down = (y - half) / kThickness;  // 0 at the face, 1 at the foot
    const float round = 0.72f + 0.38f * std::sin(std::numbers::pi_v<float> * std::pow(down, 0.8f));
    out = m.edge * (lit * round);
    return true;
}

// ---------------------------------------------------------------------------
// Piece pictures

Image PiecePicture(Kind kind)
{
    constexpr int kSize = 48;
    constexpr int kSub = 8;  // samples per pixel along each axis
    Image img(kSize, kSize, kTransparent);
    for (int py = 0; py < kSize; ++py) {
        for (int px = 0; px < kSize; ++px) {
            Rgb sum;
            int covered = 0;
            for (int sy = 0; sy < kSub; ++sy) {
                for (int sx = 0; sx < kSub; ++sx) {
                    const float x = px + (sx + 0.5f) / kSub - 24.0f;
                    const float y = py + (sy + 0.5f) / kSub - kFaceY;
                    Rgb c;
                    if (PieceColour(kind, x, y, c)) {
                        sum = sum + c;
                        ++covered;
                    } else {
                        sum = sum + kDarkSquare;  // pieces only ever stand on dark squares
                    }
                }
            }
            // A sliver of coverage would only show as a brown speck on the red or green squares.
            if (covered * 8 < kSub * kSub) continue;
            img.Set(px, py, sum * (1.0f / (kSub * kSub)));
        }
    }
    // No drawn pixel may come out as the transparent colour or close to it.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            if (img.Is(x, y, kTransparent)) continue;
            const std::uint8_t* p = img.At(x, y);
            const int diff = std::abs(p[0] - 255) + std::abs(p[1] - 247) + std::abs(p[2] - 198);
            if (diff < 28)
                throw std::runtime_error("piece pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                         ") too close to the transparent colour");
        }
    return img;
}

void Put16(std::vector<std::uint8_t>& out, unsigned v)
{
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// 24-bit uncompressed Windows bitmap, bottom-up, 96 dpi.
std::vector<std::uint8_t> EncodeBmp(const Image& img)
{
    const std::uint32_t stride = (std::uint32_t(img.width) * 3 + 3) & ~3u;
    const std::uint32_t pixels = stride * std::uint32_t(img.height);
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    Put32(out, 14 + 40 + pixels);  // file size
    Put32(out, 0);                 // reserved
    Put32(out, 14 + 40);           // offset of the pixels
    Put32(out, 40);                // header size
    Put32(out, std::uint32_t(img.width));
    Put32(out, std::uint32_t(img.height));
    Put16(out, 1);   // planes
    Put16(out, 24);  // bits per pixel
    Put32(out, 0);   // BI_RGB
    Put32(out, pixels);
    Put32(out, 3780);  // 96 dpi
    Put32(out, 3780);
    Put32(out, 0);  // colours used
    Put32(out, 0);  // important colours
    for (int y = img.height - 1; y >= 0; --y) {
        for (int x = 0; x < img.width; ++x) {
            const std::uint8_t* p = img.At(x, y);
            out.push_back(p[2]);
            out.push_back(p[1]);
            out.push_back(p[0]);
        }
        for (std::uint32_t i = std::uint32_t(img.width) * 3; i < stride; ++i) out.push_back(0);
    }
    return out;
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!f) throw std::runtime_error("cannot write " + path.string());
}

// ---------------------------------------------------------------------------
// About box picture: a corner of the board with three pieces on it, drawn
// larger and with soft shadows.

Image AboutPicture()
{
    constexpr int kSize = 106;
    constexpr int kSub = 5;
    constexpr float kSquare = kSize / 3.0f;
    constexpr float kScale = 22.0f / 16.2f;  // picture pixels to piece units
    struct Placed {
        Kind kind;
        int col, row;
    };
    const Placed pieces[] = {
        {Kind::BlackMan, 0, 0}, {Kind::WhiteKing, 1, 1}, {Kind::WhiteMan, 0, 2}, {Kind::BlackKing, 2, 2}};
    Image img(kSize, kSize, kBlack);
    for (int py = 0; py < kSize; ++py) {
        for (int px = 0; px < kSize; ++px) {
            Rgb sum;
            for (int sy = 0; sy < kSub; ++sy) {
                for (int sx = 0; sx < kSub; ++sx) {
                    const float x = px + (sx + 0.5f) / kSub;
                    const float y = py + (sy + 0.5f) / kSub;
                    const int col = std::min(2, int(x / kSquare)), row = std::min(2, int(y / kSquare));
                    Rgb c = (col + row) % 2 ? kTransparent : kDarkSquare;
                    // Light falls from the top left across the board too.
                    c = c * (1.04f - 0.10f * (x + y) / (2 * kSize));
                    bool onPiece = false;
                    for (const Placed& p : pieces) {
                        const float cx = (p.col + 0.5f) * kSquare;
                        const float cy = (p.row + 0.5f) * kSquare;
                        const float lx = (x - cx) * kScale, ly = (y - cy) * kScale + kThickness / 2;
                        Rgb pc;
                        if (PieceColour(p.kind, lx, ly, pc)) {
                            c = pc;
                            onPiece = true;
                            break;
                        }
                    }
                    if (!onPiece) {
                        float shade = 1;
                        for (const Placed& p : pieces) {
                            const float cx = (p.col + 0.5f) * kSquare + 2.2f;
                            const float cy = (p.row + 0.5f) * kSquare + 3.0f;
                            const float d = std::hypot(x - cx, y - cy) * kScale - kRadius;
                            shade = std::min(shade, 1 - 0.42f * (1 - SmoothStep(-3.0f, 4.0f, d)));
                        }
                        c = c * shade;
                    }
                    sum = sum + c;
                }
            }
            img.Set(px, py, sum * (1.0f / (kSub * kSub)));
        }
    }
    return img;
}

// Baseline JFIF 1.01, 4:2:0, quality 90.
std::vector<std::uint8_t> EncodeJpeg(const Image& img)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(img.width);
    cinfo.image_height = JDIMENSION(img.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    cinfo.write_JFIF_header = TRUE;
    cinfo.JFIF_major_version = 1;
    cinfo.JFIF_minor_version = 1;
    cinfo.density_unit = 1;  // dots per inch
    cinfo.X_density = 96;
    cinfo.Y_density = 96;
    cinfo.comp_info[0].h_samp_factor = 2;
    cinfo.comp_info[0].v_samp_factor = 2;
    for (int c = 1; c < 3; ++c) cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    cinfo.optimize_coding = TRUE;  // smaller Huffman tables; still baseline
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(img.At(0, int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::vector<std::uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return out;
}

// The picture as a form resource stores it: class name, length, the file.
std::string FormHex(const std::vector<std::uint8_t>& jpeg)
{
    const std::string cls = "TJPEGImage";
    std::vector<std::uint8_t> data;
    data.push_back(std::uint8_t(cls.size()));
    data.insert(data.end(), cls.begin(), cls.end());
    Put32(data, std::uint32_t(jpeg.size()));
    data.insert(data.end(), jpeg.begin(), jpeg.end());
    static const char digits[] = "0123456789ABCDEF";
    std::string text = "      Picture.Data = {";
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (i % 32 == 0) text += "\n      ";
        text += digits[data[i] >> 4];
        text += digits[data[i] & 15];
    }
    text += "}\n";
    return text;
}

// ---------------------------------------------------------------------------
// Board preview: pictures composited onto 52-px squares the way the game does.

void WriteBoardPreview(const std::filesystem::path& path, const std::vector<Image>& pics)
{
    constexpr int kSq = 52;
    Image board(8 * kSq, 8 * kSq, kBlack);
    struct Cell {
        int col, row, pic;
        Rgb square;
    };
    std::vector<Cell> cells;
    int n = 0;
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col) {
            if ((row + col) % 2 == 0) {
                cells.push_back({col, row, 0, kTransparent});
                continue;
            }
            const int pic = row < 3 ? 2 : row > 4 ? 1 : (col < 4 ? 3 : 4);
            Rgb sq = kDarkSquare;
            if (n % 5 == 1) sq = kHighlight;
            if (n % 7 == 3) sq = kLastMove;
            cells.push_back({col, row, (row == 3 && col == 0) ? 0 : pic, sq});
            ++n;
        }
    for (const Cell& c : cells) {
        const int x0 = c.col * kSq, y0 = c.row * kSq;
        for (int y = 1; y < kSq - 1; ++y)
            for (int x = 1; x < kSq - 1; ++x) board.Set(x0 + x, y0 + y, c.square);
        if (c.pic == 0) continue;
        const Image& p = pics[std::size_t(c.pic)];
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (!p.Is(x, y, kTransparent)) {
                    const std::uint8_t* s = p.At(x, y);
                    std::copy(s, s + 3, board.At(x0 + 2 + x, y0 + 2 + y));
                }
    }
    std::ofstream f(path, std::ios::binary);
    f << "P6\n" << board.width << ' ' << board.height << "\n255\n";
    f.write(reinterpret_cast<const char*>(board.rgb.data()), std::streamsize(board.rgb.size()));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: make_pictures <images dir> <about dir> [board preview .ppm]\n";
        return 2;
    }
    try {
        const std::filesystem::path images = argv[1], about = argv[2];
        std::filesystem::create_directories(images);
        std::filesystem::create_directories(about);

        std::vector<Image> pics;
        pics.emplace_back(48, 48, kTransparent);
        for (Kind k : {Kind::WhiteMan, Kind::BlackMan, Kind::WhiteKing, Kind::BlackKing})
            pics.push_back(PiecePicture(k));
        for (std::size_t i = 0; i < pics.size(); ++i)
            WriteFile(images / (std::to_string(i) + ".bmp"), EncodeBmp(pics[i]));

        const std::vector<std::uint8_t> jpeg = EncodeJpeg(AboutPicture());
        WriteFile(about / "about.jpg", jpeg);
        const std::string hex = FormHex(jpeg);
        WriteFile(about / "about.hex", std::vector<std::uint8_t>(hex.begin(), hex.end()));
        std::cout << "about.jpg: " << jpeg.size() << " bytes\n";

        if (argc == 4) WriteBoardPreview(argv[3], pics);
    } catch (const std::exception& e) {
        std::cerr << "make_pictures: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
