#pragma once
// Colours, fonts, pens, brushes, canvases and bitmaps.
//
// All drawing is pixel-exact: no antialiasing, no smoothing. A canvas draws on
// its bitmap's image, or on the painter attached to it while a form paints.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "SysUtils.h"

class TBitmap;

namespace vcl::detail {
struct GraphicsAccess;
struct GraphicImage;
class CanvasTarget;
}  // namespace vcl::detail

// ---------------------------------------------------------------------------
// Colours: red in the lowest byte, then green, then blue; the top byte is 0
// for a plain RGB colour.
using TColor = std::uint32_t;

constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}
constexpr std::uint8_t GetRValue(TColor c) { return std::uint8_t(c & 0xFF); }
constexpr std::uint8_t GetGValue(TColor c) { return std::uint8_t((c >> 8) & 0xFF); }
constexpr std::uint8_t GetBValue(TColor c) { return std::uint8_t((c >> 16) & 0xFF); }

constexpr TColor clBlack   = RGB(0, 0, 0);
constexpr TColor clMaroon  = RGB(128, 0, 0);
constexpr TColor clGreen   = RGB(0, 128, 0);
constexpr TColor clOlive   = RGB(128, 128, 0);
constexpr TColor clNavy    = RGB(0, 0, 128);
constexpr TColor clPurple  = RGB(128, 0, 128);
constexpr TColor clTeal    = RGB(0, 128, 128);
constexpr TColor clGray    = RGB(128, 128, 128);
constexpr TColor clSilver  = RGB(192, 192, 192);
constexpr TColor clRed     = RGB(255, 0, 0);
constexpr TColor clLime    = RGB(0, 255, 0);
constexpr TColor clYellow  = RGB(255, 255, 0);
constexpr TColor clBlue    = RGB(0, 0, 255);
constexpr TColor clFuchsia = RGB(255, 0, 255);
constexpr TColor clAqua    = RGB(0, 255, 255);
constexpr TColor clWhite   = RGB(255, 255, 255);

// System colours have fixed values here (a light desktop theme).
constexpr TColor clBtnFace         = RGB(240, 240, 240);
constexpr TColor clBtnShadow       = RGB(160, 160, 160);
constexpr TColor clBtnHighlight    = RGB(255, 255, 255);
constexpr TColor clBtnText         = RGB(0, 0, 0);
constexpr TColor clWindow          = RGB(255, 255, 255);
constexpr TColor clWindowText      = RGB(0, 0, 0);
constexpr TColor clWindowFrame     = RGB(100, 100, 100);
constexpr TColor clHighlight       = RGB(0, 120, 215);
constexpr TColor clHighlightText   = RGB(255, 255, 255);
constexpr TColor clGrayText        = RGB(109, 109, 109);
constexpr TColor clMenu            = RGB(240, 240, 240);
constexpr TColor clMenuText        = RGB(0, 0, 0);
constexpr TColor clInfoBk          = RGB(255, 255, 225);
constexpr TColor clInfoText        = RGB(0, 0, 0);
constexpr TColor clActiveCaption   = RGB(153, 180, 209);
constexpr TColor clInactiveCaption = RGB(191, 205, 219);
constexpr TColor clCaptionText     = RGB(0, 0, 0);
constexpr TColor clAppWorkSpace    = RGB(171, 171, 171);
constexpr TColor clBackground      = RGB(0, 0, 0);
constexpr TColor cl3DDkShadow      = RGB(105, 105, 105);
constexpr TColor cl3DLight         = RGB(227, 227, 227);

// No colour at all (drawn as fully transparent), and "whatever the context
// uses by default".
constexpr TColor clNone    = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// Resolves a Windows system-colour code (0x80000000 | index, as numeric form
// resources may hold it) to its fixed RGB value; other colours pass unchanged.
TColor ColorToRGB(TColor color);
// Maps an identifier such as "clBtnFace" (any letter case) to its colour.
bool ColorFromIdent(std::string_view ident, TColor& color);

// ---------------------------------------------------------------------------
enum TFontStyle : std::uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };

// A set of font styles.
class TFontStyles {
public:
    constexpr TFontStyles() = default;
    constexpr TFontStyles(std::initializer_list<TFontStyle> styles)
    {
        for (TFontStyle s : styles) bits_ |= Bit(s);
    }
    constexpr bool Contains(TFontStyle s) const { return (bits_ & Bit(s)) != 0; }
    constexpr TFontStyles& Include(TFontStyle s) { bits_ |= Bit(s); return *this; }
    constexpr TFontStyles& Exclude(TFontStyle s) { bits_ &= std::uint8_t(~Bit(s)); return *this; }
    constexpr bool operator==(const TFontStyles&) const = default;

private:
    static constexpr std::uint8_t Bit(TFontStyle s) { return std::uint8_t(1u << s); }
    std::uint8_t bits_ = 0;
};

using TFontCharset = std::uint8_t;
constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset SYMBOL_CHARSET = 2;

// Height is in pixels: negative is the character height (as form resources
// write it), positive the cell height; either way |Height| is used as the
// pixel size. 0 means the default height. Size is in points at 96 pixels per inch.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -11;
    TFontStyles Style;
    TColor Color = clWindowText;
    TFontCharset Charset = DEFAULT_CHARSET;   // kept, not used

    int Size() const;
    void SetSize(int points);   // sets Height to minus the pixel height

    bool operator==(const TFont&) const = default;
};

// ---------------------------------------------------------------------------
enum TPenStyle : std::uint8_t { psSolid, psClear };
enum TBrushStyle : std::uint8_t { bsSolid, bsClear };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

// Right and bottom are exclusive.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr bool operator==(const TRect&) const = default;
};

constexpr TRect Rect(int left, int top, int right, int bottom)
{
    return TRect{left, top, right, bottom};
}

// ---------------------------------------------------------------------------
// Anything a canvas can draw: a bitmap or a decoded picture.
class TGraphic {
public:
    TGraphic(const TGraphic&) = delete;
    TGraphic& operator=(const TGraphic&) = delete;
    virtual ~TGraphic();
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Replaces the picture with one decoded from memory; throws Exception on bad data
    // and then leaves the picture as it was.
    virtual void LoadFromMemory(const void* data, std::size_t size) = 0;
    virtual bool Transparent() const { return false; }
    virtual TColor TransparentColor() const { return clNone; }
    bool Empty() const { return Width() == 0 || Height() == 0; }

protected:
    TGraphic();

private:
    friend struct vcl::detail::GraphicsAccess;
    std::unique_ptr<vcl::detail::GraphicImage> image_;   // the pixels, or none
};

class TCanvas {
public:
    // A canvas with no bitmap draws only while a painter is attached.
    explicit TCanvas(TBitmap* bitmap = nullptr);
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TBrush Brush;
    TPen Pen;
    TFont Font;

    // A form's canvas draws on the window while OnPaint runs, in client
    // coordinates. Drawing with neither a bitmap nor an open paint throws
    // "Canvas does not allow drawing".

    // Fills with the brush, then outlines with the pen inside the rectangle.
    // Right and bottom are exclusive.
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    // Unscaled, top-left corner at (x, y); a transparent graphic leaves out
    // the pixels of exactly its transparent colour. Null or empty draws nothing.
    void Draw(int x, int y, const TGraphic* graphic);
    // Scales the graphic to fill the rectangle (right and bottom exclusive),
    // nearest neighbour. An empty rectangle draws nothing.
    void StretchDraw(const TRect& rect, const TGraphic* graphic);

    // One pixel of the bitmap the canvas belongs to; clNone outside it, or
    // for a canvas without a bitmap. Setting a pixel outside does nothing.
    TColor Pixels(int x, int y) const;
    void SetPixels(int x, int y, TColor color);

private:
    friend struct vcl::detail::GraphicsAccess;
    template <class Fn> void Paint(Fn&& fn);

    TBitmap* bitmap_;
    vcl::detail::CanvasTarget* target_ = nullptr;   // set while a paint is open
};

class TBitmap : public TGraphic {
public:
    TBitmap();
    ~TBitmap() override;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    // Resizing keeps the pixels that still fit; new area is white.
    // Throws Exception for sides over 16384 or more than 64 Mpixel.
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);

    // Reads a Windows bitmap file. A backslash in the path is a directory
    // separator. Throws "Cannot open file <path as given>" or
    // "Bitmap image is not valid".
    void LoadFromFile(const std::string& path);
    // Decodes a whole .bmp file held in memory; throws "Bitmap image is not valid".
    void LoadFromMemory(const void* data, std::size_t size) override;
    // Takes the size and a copy of the pixels of any graphic.
    void Assign(const TGraphic& source);

    bool Transparent() const override { return transparent_; }
    void SetTransparent(bool transparent) { transparent_ = transparent; }
    // Until set, the colour of the bottom-left pixel (clDefault when empty).
    TColor TransparentColor() const override;
    void SetTransparentColor(TColor color) { transparentColor_ = color; }

    TCanvas* Canvas() { return canvas_.get(); }

private:
    friend struct vcl::detail::GraphicsAccess;
    int width_ = 0;
    int height_ = 0;
    bool transparent_ = false;
    TColor transparentColor_ = clDefault;
    std::unique_ptr<TCanvas> canvas_;
};
