/*
 * Converts colours and fonts to Qt's forms and draws rectangles and graphics pixel by pixel. Those
 * drawing calls go through one private template, which picks the attached painter if there is one
 * and the canvas's own bitmap otherwise; graphics are then cut down to the part that can show
 * before their pixels are copied. A bitmap keeps a 32-bit RGB image beside a separate width and
 * height, and the code that replaces the image updates both. A file passes through a bounded read
 * and a decoder before it reaches the bitmap, so a failure there throws while the old pixels are
 * still in place.
 */
#include "Graphics.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QByteArray>
#include <QFile>
#include <QPainter>
#include <QStringList>
#include <QTransform>

#include "detail/BitmapDecode.h"
#include "detail/ImageLimits.h"
#include "detail/QtGraphics.h"

using vcl::detail::ColorToQColor;
using vcl::detail::ColorToQRgb;
using vcl::detail::QRgbToColor;

// ---------------------------------------------------------------------------
// Colours

namespace {

struct NamedColor {
    std::string_view name;
    TColor color;
};

// clNone and clDefault can be looked up by name too, so a successful lookup may yield a marker
// that has no RGB value.
constexpr NamedColor kNamedColors[] = {
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clBtnFace", clBtnFace},
    {"clBtnShadow", clBtnShadow},
    {"clBtnHighlight", clBtnHighlight},
    {"clBtnText", clBtnText},
    {"clWindow", clWindow},
    {"clWindowText", clWindowText},
    {"clWindowFrame", clWindowFrame},
    {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText},
    {"clGrayText", clGrayText},
    {"clMenu", clMenu},
    {"clMenuText", clMenuText},
    {"clInfoBk", clInfoBk},
    {"clInfoText", clInfoText},
    {"clActiveCaption", clActiveCaption},
    {"clInactiveCaption", clInactiveCaption},
    {"clCaptionText", clCaptionText},
    {"clAppWorkSpace", clAppWorkSpace},
    {"clBackground", clBackground},
    {"cl3DDkShadow", cl3DDkShadow},
    {"cl3DLight", cl3DLight},
    {"clNone", clNone},
    {"clDefault", clDefault},
};

// Windows system-colour indexes, as numeric resources encode them.
constexpr std::array<TColor, 25> kSystemColors = {
    clBackground,      // 0 scroll bar
    clBackground,      // 1 desktop
    clActiveCaption,   // 2
    clInactiveCaption, // 3
    clMenu,            // 4
    clWindow,          // 5
    clWindowFrame,     // 6
    clMenuText,        // 7
    clWindowText,      // 8
    clCaptionText,     // 9
    clBtnShadow,       // 10 active border
    clBtnShadow,       // 11 inactive border
    clAppWorkSpace,    // 12
    clHighlight,       // 13
    clHighlightText,   // 14
    clBtnFace,         // 15
    clBtnShadow,       // 16
    clGrayText,        // 17
    clBtnText,         // 18
    clCaptionText,     // 19 inactive caption text
    clBtnHighlight,    // 20
    cl3DDkShadow,      // 21
    cl3DLight,         // 22
    clInfoText,        // 23
    clInfoBk,          // 24
};

}  // namespace

TColor ColorToRGB(TColor color)
{
    // The whole top byte must be 0x80, so clNone and clDefault pass through unchanged. 0x8000000F
    // gives index 15, clBtnFace; 0x80000019 gives index 25, one past the table, and so black.
    if ((color & 0xFF000000u) == 0x80000000u) {
        const TColor index = color & 0x00FFFFFFu;
        return index < kSystemColors.size() ? kSystemColors[index] : clBlack;
    }
    return color;
}

namespace vcl::detail {

QColor ColorToQColor(TColor color)
{
    // Both markers must be caught before the RGB conversion, which turns them into 0; fromRgb
    // ignores alpha and would make that opaque black. clDefault becomes an invalid QColor, which a
    // caller can tell from a real colour.
    if (color == clNone) return QColor(Qt::transparent);
    if (color == clDefault) return QColor();
    return QColor::fromRgb(ColorToQRgb(color));
}

// Swaps the byte order, since TColor keeps red lowest and QRgb keeps blue lowest: clHighlight,
// 0x00D77800, becomes 0xFF0078D7. The 0 returned for the markers has zero alpha, unlike black,
// which is 0xFF000000.
QRgb ColorToQRgb(TColor color)
{
    if (color == clNone || color == clDefault) return 0;
    const TColor c = ColorToRGB(color);
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Alpha is dropped and the top byte is 0, so the result can't be mistaken for clNone, clDefault or
// a system-colour code.
TColor QRgbToColor(QRgb rgb)
{
    return RGB(std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb)));
}

}  // namespace vcl::detail

// Leaves color untouched when the name is unknown, so a caller may preset a fallback.
bool ColorFromIdent(std::string_view ident, TColor& color)
{
    for (const NamedColor& named : kNamedColors) {
        if (SameText(named.name, ident)) {
            color = named.color;
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// Fonts

namespace {
constexpr int kPixelsPerInch = 96;
// Stands in for a Height of 0, both when the size is reported and when the Qt font is built.
constexpr int kDefaultHeight = 11;
}  // namespace

int TFont::Size() const
{
    const int pixels = Height == 0 ? kDefaultHeight : std::abs(Height);
    // Adding half the divisor rounds to the nearest point: 13 pixels give (936 + 48) / 96 = 10.
    return (pixels * 72 + kPixelsPerInch / 2) / kPixelsPerInch;
}

void TFont::SetSize(int points)
{
    // 10 points give (960 + 36) / 72 = 13, stored as -13, which Size reads back as 10. The sign of
    // points is ignored, and 0 points store Height 0, the default height.
    Height = -((std::abs(points) * kPixelsPerInch + 36) / 72);
}

namespace {
// Windows fonts that Linux lacks, and installed look-alikes with their metrics.
struct LookAlike {
    std::string_view windows;
    const char* family;
};
constexpr LookAlike kLookAlikes[] = {
    {"MS Sans Serif", "Liberation Sans"},  {"MS Shell Dlg", "Liberation Sans"},
    {"MS Shell Dlg 2", "Liberation Sans"}, {"Arial", "Liberation Sans"},
    {"Tahoma", "Liberation Sans"},         {"Times New Roman", "Liberation Serif"},
    {"MS Serif", "Liberation Serif"},      {"Courier New", "Liberation Mono"},
    {"Comic Sans MS", "Comic Neue"},
};
}  // namespace

QFont vcl::detail::ToQFont(const TFont& f)
{
    // Qt tries the families in list order. A look-alike therefore comes before the font's own
    // name, even where the named font is installed, and the two general families serve names that
    // match nothing.
    QStringList families;
    for (const LookAlike& l : kLookAlikes)
        if (SameText(l.windows, f.Name)) families << QString::fromLatin1(l.family);
    families << QString::fromStdString(f.Name) << QStringLiteral("DejaVu Sans") << QStringLiteral("Sans Serif");
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(f.Height == 0 ? kDefaultHeight : std::max(1, std::abs(f.Height)));
    font.setBold(f.Style.Contains(fsBold));
    font.setItalic(f.Style.Contains(fsItalic));
    font.setUnderline(f.Style.Contains(fsUnderline));
    font.setStrikeOut(f.Style.Contains(fsStrikeOut));
    return font;
}

// ---------------------------------------------------------------------------
// Canvas

namespace {

// The RGB of the colour a transparent graphic leaves out, or false when it
// leaves out none.
bool TransparentKey(const TGraphic& graphic, QRgb& key)
{
    if (!graphic.Transparent()) return false;
    const TColor tc = graphic.TransparentColor();
    // An empty bitmap whose transparent colour was never set reports clDefault, so it has no key.
    if (tc == clNone || tc == clDefault) return false;
    // The top byte is cleared because Masked compares only the RGB part; an opaque pixel has 0xFF
    // there and would not match otherwise.
    key = ColorToQRgb(tc) & 0x00FFFFFFu;
    return true;
}

// The pixel, or transparent black where its RGB is the key.
QRgb Masked(QRgb pixel, QRgb key) { return (pixel & 0x00FFFFFFu) == key ? 0 : pixel; }

// Nearest-neighbour source index for destination offset d of an n-pixel
// destination showing an s-pixel source: the source pixel under d's centre.
int Nearest(std::int64_t d, std::int64_t n, std::int64_t s)
{
    // For d from 0 to n - 1 the result stays within 0 to s - 1. Showing 2 pixels as 4 picks 0, 0,
    // 1, 1; showing 4 as 2 picks 1 and 3. The 64-bit parameters keep the product from overflowing
    // int.
    return int((2 * d + 1) * s / (2 * n));
}

// Sets each option outright, because an attached painter may arrive with other settings.
void Prepare(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// The part of the painter's device it can draw on, in its own coordinates.
QRect DrawableArea(const QPainter& p)
{
    const QPaintDevice* device = p.device();
    if (device == nullptr) return QRect();
    const QRect deviceRect(0, 0, device->width(), device->height());
    bool invertible = false;
    // Maps the device's rectangle back through the painter's transform: with the origin moved
    // right by 20, the drawable area starts at x = -20. Any clip set on the painter is not counted
    // here.
    const QTransform inverse = p.worldTransform().inverted(&invertible);
    return invertible ? inverse.mapRect(deviceRect) : deviceRect;
}

// Draws the graphic unscaled with its top-left corner at (x, y), working only
// on the source pixels that land where the painter can draw. The part is
// copied before it is drawn when the painter draws on the image itself.
void DrawClipped(QPainter& p, int x, int y, const TGraphic& graphic)
{
    const QImage& src = vcl::detail::ImageOf(graphic);
    if (src.isNull()) return;
    const QRect area = DrawableArea(p);
    // The edges are worked out in 64 bits so that x plus the width can't overflow. QRect's right
    // and bottom are inclusive, hence the + 1 below. A 100-pixel-wide source at x = -10 on a
    // 50-pixel device gives left 0 and right 50, so the part starts at source column 10 and is 50
    // wide.
    const std::int64_t left = std::max<std::int64_t>(x, area.left());
    const std::int64_t top = std::max<std::int64_t>(y, area.top());
    const std::int64_t right = std::min<std::int64_t>(std::int64_t(x) + src.width(), std::int64_t(area.right()) + 1);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t(y) + src.height(), std::int64_t(area.bottom()) + 1);
    if (left >= right || top >= bottom) return;
    const QPoint at{int(left), int(top)};
    const QRect part(int(left - x), int(top - y), int(right - left), int(bottom - top));
    QRgb key = 0;
    if (!TransparentKey(graphic, key)) {
        // Compares image addresses to spot a bitmap drawn onto itself; without the copy, pixels
        // could be overwritten before they are read.
        if (p.device() == &src) p.drawImage(at, src.copy(part));
        else p.drawImage(at, src, part);
        return;
    }
    // A format with alpha is needed for the left-out pixels. An opaque pixel has the same value
    // premultiplied or not, so it can be stored as it is, and 0 is fully transparent.
    QImage out(part.size(), QImage::Format_ARGB32_Premultiplied);
    if (out.isNull()) return;
    for (int j = 0; j < part.height(); ++j) {
        // Rows are read as raw QRgb values, so the source image must hold 32 bits per pixel.
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(part.top() + j)) + part.left();
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(j));
        for (int i = 0; i < part.width(); ++i) line[i] = Masked(in[i], key);
    }
    p.drawImage(at, out);
}

}  // namespace

TGraphic::TGraphic() : image_(std::make_unique<vcl::detail::GraphicImage>()) {}

// Defined here because the header only declares GraphicImage, and unique_ptr needs the complete
// type to delete it.
TGraphic::~TGraphic() = default;

vcl::detail::CanvasTarget::CanvasTarget(TCanvas& canvas, QPainter& painter)
    : canvas_(canvas), painter_(painter), previous_(GraphicsAccess::Target(canvas))
{
    // The earlier target is kept and put back by the destructor, so paints on one canvas can nest,
    // provided they end in reverse order. The canvas must outlive this object.
    GraphicsAccess::Target(canvas_) = this;
}

vcl::detail::CanvasTarget::~CanvasTarget() { GraphicsAccess::Target(canvas_) = previous_; }

// The pointer is not owned; for a bitmap's canvas it is the bitmap that owns the canvas.
TCanvas::TCanvas(TBitmap* bitmap) : bitmap_(bitmap) {}

template <class Fn>
void TCanvas::Paint(Fn&& fn)
{
    // An attached painter takes precedence over the bitmap. Its state is saved around the drawing,
    // so the settings made by Prepare don't leak into the rest of the paint.
    if (target_ != nullptr) {
        QPainter& painter = target_->Painter();
        if (!painter.isActive()) throw Exception("Canvas does not allow drawing");
        painter.save();
        Prepare(painter);
        fn(painter);
        painter.restore();
        return;
    }
    if (bitmap_ == nullptr) throw Exception("Canvas does not allow drawing");
    QImage& image = vcl::detail::GraphicsAccess::Image(*bitmap_).image;
    // An empty bitmap is not an error: fn is not run and nothing is drawn.
    if (image.isNull()) return;
    QPainter p(&image);
    Prepare(p);
    fn(p);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    Paint([&](QPainter& p) {
        if (right <= left || bottom <= top) return;
        const int w = right - left, h = bottom - top;
        // The markers have no RGB value to fill with, so either one skips the fill just as bsClear
        // does; the pen is treated the same way below.
        if (Brush.Style != bsClear && Brush.Color != clNone && Brush.Color != clDefault)
            p.fillRect(QRect(left, top, w, h), ColorToQColor(Brush.Color));
        if (Pen.Style == psClear || Pen.Color == clNone || Pen.Color == clDefault) return;
        const QColor pen = ColorToQColor(Pen.Color);
        const int pw = std::max(1, Pen.Width);
        // When the two opposite borders would meet or overlap, no interior is left and the pen
        // fills everything. This also keeps the side strips' height, h - 2 * pw, above zero.
        if (2 * pw >= w || 2 * pw >= h) {
            p.fillRect(QRect(left, top, w, h), pen);
            return;
        }
        p.fillRect(QRect(left, top, w, pw), pen);
        p.fillRect(QRect(left, bottom - pw, w, pw), pen);
        // The side strips leave out the corners already covered by the top and bottom. A 10 by 6
        // rectangle with a pen of 2 gets two strips of 10 by 2 and two sides of 2 by 2.
        p.fillRect(QRect(left, top + pw, pw, h - 2 * pw), pen);
        p.fillRect(QRect(right - pw, top + pw, pw, h - 2 * pw), pen);
    });
}

void TCanvas::Draw(int x, int y, const TGraphic* graphic)
{
    Paint([&](QPainter& p) {
        // Checked inside Paint, so a canvas that can't draw throws even when there is no graphic.
        if (graphic == nullptr || graphic->Empty()) return;
        DrawClipped(p, x, y, *graphic);
    });
}

void TCanvas::StretchDraw(const TRect& rect, const TGraphic* graphic)
{
    Paint([&](QPainter& p) {
        if (graphic == nullptr || graphic->Empty()) return;
        // Subtracted in 64 bits, as the distance between two int edges may not fit in an int.
        const std::int64_t dw = std::int64_t(rect.Right) - rect.Left;
        const std::int64_t dh = std::int64_t(rect.Bottom) - rect.Top;
        if (dw <= 0 || dh <= 0) return;
        const QImage& src = vcl::detail::ImageOf(*graphic);
        if (src.isNull()) return;
        if (dw == src.width() && dh == src.height()) {
            DrawClipped(p, rect.Left, rect.Top, *graphic);
            return;
        }
        // Scale only the part that can show, so a huge rectangle costs nothing.
        const QRect target(rect.Left, rect.Top, int(std::min<std::int64_t>(dw, 1 << 30)),
                           int(std::min<std::int64_t>(dh, 1 << 30)));
        // Only target's sides are capped to fit an int; the scaling below uses the full dw and dh,
        // so the cap doesn't change the scale.
        const QRect visible = target.intersected(DrawableArea(p));
        if (visible.isEmpty()) return;
        // Every row uses the same source columns, so they are worked out once. The offset is taken
        // from rect.Left, not from the visible edge, so clipping doesn't shift the picture.
        std::vector<int> columns(std::size_t(visible.width()));
        for (int i = 0; i < visible.width(); ++i)
            columns[std::size_t(i)] = Nearest(visible.left() + i - std::int64_t(rect.Left), dw, src.width());
        // Only the source pixels that show are picked, and masked as they are:
        // the part is a copy, so a bitmap may be drawn onto itself.
        QRgb key = 0;
        const bool masked = TransparentKey(*graphic, key);
        // Without a key the part takes the source's own format, so raw pixel values can be copied
        // without conversion.
        QImage part(visible.size(), masked ? QImage::Format_ARGB32_Premultiplied : src.format());
        if (part.isNull()) return;
        // No source row is -1, so the first row is always built in full and never copied from a
        // row above it.
        int previous = -1;
        for (int j = 0; j < visible.height(); ++j) {
            const int sy = Nearest(visible.top() + j - std::int64_t(rect.Top), dh, src.height());
            QRgb* out = reinterpret_cast<QRgb*>(part.scanLine(j));
            // Two source rows shown as four give sy 0, 0, 1, 1, so the second and fourth rows are
            // plain copies.
            if (sy == previous) {   // enlarged: the row above shows the same source row
                std::memcpy(out, part.constScanLine(j - 1), std::size_t(visible.width()) * 4);
                continue;
            }
            previous = sy;
            const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
            if (masked) {
                for (int i = 0; i < visible.width(); ++i) out[i] = Masked(in[columns[std::size_t(i)]], key);
            } else {
                for (int i = 0; i < visible.width(); ++i) out[i] = in[columns[std::size_t(i)]];
            }
        }
        p.drawImage(visible.topLeft(), part);
    });
}

TColor TCanvas::Pixels(int x, int y) const
{
    // Reads the bitmap's own image even while a painter is attached to the canvas.
    if (bitmap_ == nullptr) return clNone;
    const QImage& image = vcl::detail::ImageOf(*bitmap_);
    if (!image.valid(x, y)) return clNone;
    return QRgbToColor(image.pixel(x, y));
}

void TCanvas::SetPixels(int x, int y, TColor color)
{
    if (bitmap_ == nullptr) return;
    QImage& image = vcl::detail::GraphicsAccess::Image(*bitmap_).image;
    // The markers are refused because they would convert to 0 and be written as black.
    if (!image.valid(x, y) || color == clNone || color == clDefault) return;
    image.setPixel(x, y, ColorToQRgb(color));
}

// ---------------------------------------------------------------------------
// Bitmap

namespace {
constexpr char kNotValid[] = "Bitmap image is not valid";
// Larger than any bitmap the size limits allow.
constexpr std::size_t kMaxFileSize = vcl::detail::kMaxImagePixels * 4 + 65536;

// The two failures are kept apart because LoadFromFile words them differently: a file over the
// limit is reported like one that can't be decoded.
enum class FileRead { Done, CannotOpen, TooLarge };

// Reads a whole regular file, or a Qt resource (":/..."), of at most
// kMaxFileSize bytes, whatever size it claims. Anything else (a directory, a
// device, a FIFO) cannot be opened; opening never blocks.
FileRead ReadRegularFile(const std::string& path, std::vector<unsigned char>& out)
{
    if (!path.empty() && path[0] == ':') {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly)) return FileRead::CannotOpen;
        if (file.size() > qint64(kMaxFileSize)) return FileRead::TooLarge;
        // Asks for one byte beyond the limit, so a resource longer than its stated size shows up
        // as too large instead of being cut short.
        const QByteArray bytes = file.read(qint64(kMaxFileSize) + 1);
        if (std::size_t(bytes.size()) > kMaxFileSize) return FileRead::TooLarge;
        out.assign(bytes.begin(), bytes.end());
        return FileRead::Done;
    }
    // O_NONBLOCK lets the open of a FIFO with no writer return at once; the type test below then
    // rejects it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return FileRead::CannotOpen;
    // Closes the descriptor on every return below, and also if resizing the buffer throws.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // Tests the open descriptor, not the path, so the answer holds for the very file that is read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return FileRead::CannotOpen;
    if (st.st_size < 0 || std::uint64_t(st.st_size) > kMaxFileSize) return FileRead::TooLarge;
    out.resize(std::size_t(st.st_size) + 1);   // one more, to see a file that grew
    std::size_t got = 0;
    while (got < out.size()) {
        const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        // A signal interrupted the read before it got any data, so it is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FileRead::CannotOpen;
        if (n == 0) break;
        got += std::size_t(n);
        // A full buffer means the file outgrew its stated size. A 100-byte file starts with 101
        // bytes; if all are filled, the buffer doubles to 202, but it never passes one byte over
        // the limit, which is enough to detect an oversized file.
        if (got == out.size() && got <= kMaxFileSize) out.resize(std::min(got * 2, kMaxFileSize + 1));
    }
    if (got > kMaxFileSize) return FileRead::TooLarge;
    // Drops the spare bytes. An empty file gives an empty buffer and still counts as Done; judging
    // it is left to the decoder.
    out.resize(got);
    return FileRead::Done;
}
}  // namespace

// The canvas keeps this object's address, which is one reason a bitmap can't be copied.
TBitmap::TBitmap() : canvas_(std::make_unique<TCanvas>(this)) {}

TBitmap::~TBitmap() = default;

void TBitmap::SetWidth(int width) { SetSize(width, height_); }

void TBitmap::SetHeight(int height) { SetSize(width_, height); }

void TBitmap::SetSize(int width, int height)
{
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == width_ && height == height_) return;
    // Checked before anything changes, so a refused size leaves the bitmap as it was.
    if (!vcl::detail::ImageSizeAllowed(width, height)) throw Exception("Bitmap size is too large");
    QImage& own = vcl::detail::GraphicsAccess::Image(*this).image;
    QImage resized;
    // With one side 0 there is no image, but the sizes are still stored. SetWidth(10) on a new
    // bitmap gives 10 by 0 without pixels, and SetHeight(5) then makes a white 10 by 5 image.
    if (width > 0 && height > 0) {
        resized = QImage(width, height, QImage::Format_RGB32);
        if (resized.isNull()) throw Exception("Bitmap size is too large");
        resized.fill(qRgb(255, 255, 255));
        // With no old image both its sides are 0, so the copy loop doesn't run. Rows are copied
        // one by one, at 4 bytes per RGB32 pixel.
        const int keepW = std::min(width, own.width());
        const int keepH = std::min(height, own.height());
        for (int y = 0; y < keepH; ++y)
            std::memcpy(resized.scanLine(y), own.constScanLine(y), std::size_t(keepW) * 4);
    }
    // The new image is complete by now and nothing after this throws, so pixels and sizes change
    // together.
    own = std::move(resized);
    width_ = width;
    height_ = height;
}

void TBitmap::LoadFromFile(const std::string& path)
{
    std::string nativePath = path;
    std::replace(nativePath.begin(), nativePath.end(), '\\', '/');   // a backslash separates folders
    std::vector<unsigned char> bytes;
    switch (ReadRegularFile(nativePath, bytes)) {
    case FileRead::Done: break;
    // The message shows the path as the caller wrote it, not the converted one.
    case FileRead::CannotOpen: throw Exception("Cannot open file " + path);
    case FileRead::TooLarge: throw Exception(kNotValid);
    }
    LoadFromMemory(bytes.data(), bytes.size());
}

void TBitmap::LoadFromMemory(const void* data, std::size_t size)
{
    // Decoding into a local image keeps the current picture intact when the data is rejected.
    QImage decoded;
    if (!vcl::detail::DecodeBitmapFile(static_cast<const unsigned char*>(data), size, decoded))
        throw Exception(kNotValid);
    vcl::detail::SetImage(*this, decoded);
}

void TBitmap::Assign(const TGraphic& source)
{
    if (&source == this) return;
    const QImage& image = vcl::detail::ImageOf(source);
    if (image.isNull()) {
        // The source has no pixels but may still have a size, such as 10 by 0. Going through 0 by
        // 0 first discards the old pixels, which SetSize would otherwise keep. The transparency
        // settings are not taken over in either case.
        SetSize(0, 0);
        SetSize(source.Width(), source.Height());
        return;
    }
    vcl::detail::SetImage(*this, image);
}

TColor TBitmap::TransparentColor() const
{
    if (transparentColor_ != clDefault) return transparentColor_;
    const QImage& image = vcl::detail::ImageOf(*this);
    if (image.isNull()) return clDefault;
    // Rows count from the top, so the bottom-left pixel of a 20-row image is (0, 19). It is read
    // on each call, so painting over that corner changes the transparent colour.
    return QRgbToColor(image.pixel(0, image.height() - 1));
}

void vcl::detail::SetImage(TBitmap& bitmap, const QImage& image)
{
    if (!ImageSizeAllowed(image.width(), image.height())) throw Exception("Bitmap size is too large");
    QImage& own = GraphicsAccess::Image(bitmap).image;
    if (image.isNull() || image.width() == 0 || image.height() == 0) {
        own = QImage();
        GraphicsAccess::SetBitmapSize(bitmap, 0, 0);
        return;
    }
    // The image must end up as RGB32, because other code here copies its rows at 4 bytes per
    // pixel. An image already in that format shares its pixels with the source until one of them
    // is written to, as QImage copies on write.
    own = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    GraphicsAccess::SetBitmapSize(bitmap, own.width(), own.height());
}
