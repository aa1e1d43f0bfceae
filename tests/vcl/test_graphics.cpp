// Colours, fonts, canvas drawing and bitmap sizing.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QPainter>

#include "Graphics.h"
#include "detail/QtGraphics.h"
#include "detail/Peers.h"

using namespace vcl::detail;
using namespace vcl::testing;

namespace {

// Expected pixels are given as TColor but compared as QRgb, and the two keep red and blue at
// opposite ends.
QRgb Q(TColor c) { return ColorToQRgb(c); }

// A bitmap of the given size filled with one colour.
void Fill(TBitmap& bmp, int w, int h, TColor color)
{
    bmp.SetSize(w, h);
    TCanvas& c = *bmp.Canvas();
    c.Brush.Color = color;
    // With a visible pen the outermost pixels would get the border colour instead of the fill.
    c.Pen.Style = psClear;
    c.Rectangle(0, 0, w, h);
    // Puts the default pen back, so that a caller's next drawing has the usual black outline. The
    // brush keeps the fill colour, and a caller that needs another one sets it.
    c.Pen = TPen();
}

// Every pixel of the image matches what `expected` says for it.
::testing::AssertionResult PixelsAre(const QImage& img, const std::function<QRgb(int, int)>& expected)
{
    // An image without pixels passes, because nothing is compared. Where the size matters, the
    // test has to check it first.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // Alpha is forced to opaque on both sides, so only the three colour channels count.
            const QRgb got = img.pixel(x, y) | 0xFF000000u;
            const QRgb want = expected(x, y) | 0xFF000000u;
            // Stops at the first difference, going row by row, and names that pixel.
            if (got != want)
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex
                                                     << got << ", expected " << want;
        }
    return ::testing::AssertionSuccess();
}

}  // namespace

// ---------------------------------------------------------------------------
TEST(Color, ChannelsAndNamedValues)
{
    // The board's colours as the window writes them.
    EXPECT_EQ(RGB(255, 247, 198), 13039615u);
    // A TColor has red in the lowest byte and blue in the third: 189 + 132 * 256 + 107 * 65536 =
    // 7046333. A QRgb has them the other way round, so one must never be used as the other.
    EXPECT_EQ(RGB(189, 132, 107), 7046333u);
    EXPECT_EQ(RGB(136, 255, 136), 8978312u);
    EXPECT_EQ(clRed, 255u);
    EXPECT_EQ(ColorToQColor(13039615), QColor(255, 247, 198));
    EXPECT_EQ(ColorToQRgb(clBlue), qRgb(0, 0, 255));
    EXPECT_EQ(QColorToColor(QColor(189, 132, 107)), 7046333u);
    // The alpha of 0 is dropped; a TColor made from a QRgb carries the colour alone.
    EXPECT_EQ(QRgbToColor(qRgba(1, 2, 3, 0)), RGB(1, 2, 3));
    // The two special values turn out differently: clNone is a valid but fully transparent colour,
    // while clDefault gives an invalid QColor that the caller has to test for.
    EXPECT_EQ(ColorToQColor(clNone).alpha(), 0);
    EXPECT_FALSE(ColorToQColor(clDefault).isValid());
    // Numeric system-colour codes resolve to the named values.
    EXPECT_EQ(ColorToRGB(0x8000000Fu), clBtnFace);
    EXPECT_EQ(ColorToRGB(0x80000008u), clWindowText);
    EXPECT_EQ(ColorToQRgb(0x8000000Fu), Q(clBtnFace));
}

TEST(Color, FromIdent)
{
    struct Case {
        const char* ident;
        bool known;
        TColor color;
    };
    // Upper and lower case do not matter, but the name has to match in full: one letter too many
    // or a missing "cl" makes it unknown.
    const Case cases[] = {
        {"clBtnFace", true, clBtnFace},   {"clWindowText", true, clWindowText},
        {"clwhite", true, clWhite},       {"CLRED", true, clRed},
        {"clNone", true, clNone},         {"clDefault", true, clDefault},
        {"clHighlight", true, clHighlight}, {"clSilver", true, clSilver},
        {"clBtnFaces", false, 0},         {"BtnFace", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        // A value that is no expected result, so the second check can tell that a failed lookup
        // leaves the caller's variable alone.
        TColor got = 12345;
        EXPECT_EQ(ColorFromIdent(c.ident, got), c.known) << c.ident;
        EXPECT_EQ(got, c.known ? c.color : 12345u) << c.ident;
    }
}

TEST(Font, HeightSizeAndQtFont)
{
    TFont f;
    // At 96 pixels to the inch, 8 points are 8 * 96 / 72 = 10.67, rounded to 11 pixels. The minus
    // sign marks a character height. In the same way 18 points give exactly -24.
    EXPECT_EQ(f.Height, -11);
    EXPECT_EQ(f.Size(), 8);
    f.SetSize(18);
    EXPECT_EQ(f.Height, -24);

    f.Name = "Comic Sans MS";
    f.Height = -19;
    f.Style = {fsBold, fsUnderline};
    const QFont q = ToQFont(f);
    // Qt takes no negative pixel size, so the sign has to go: -19 becomes 19.
    EXPECT_EQ(q.pixelSize(), 19);
    EXPECT_TRUE(q.bold());
    EXPECT_FALSE(q.italic());
    EXPECT_TRUE(q.underline());
    EXPECT_FALSE(q.strikeOut());
    // The look-alike first, then the name itself and a fallback that exists.
    EXPECT_EQ(q.families().value(0), QString("Comic Neue"));
    EXPECT_EQ(q.families().value(1), QString("Comic Sans MS"));
    EXPECT_EQ(q.families().value(2), QString("DejaVu Sans"));
    f.Name = "No Such Font";
    // A name with no known look-alike is asked for first, as it stands.
    EXPECT_EQ(ToQFont(f).families().value(0), QString("No Such Font"));

    f.Height = 13;   // positive: the cell height, used as the pixel size too
    EXPECT_EQ(ToQFont(f).pixelSize(), 13);
    // Both calls change the set in place and can be chained. Bold leaves, italic joins and
    // underline is untouched.
    f.Style.Exclude(fsBold).Include(fsItalic);
    EXPECT_EQ(f.Style, (TFontStyles{fsUnderline, fsItalic}));
}

// ---------------------------------------------------------------------------
TEST(Canvas, RectangleFillAndBorder)
{
    struct Case {
        const char* name;
        TRect rect;
        int penWidth;
        TPenStyle penStyle;
        TBrushStyle brushStyle;
    };
    // Right and bottom are exclusive, so the first square covers pixels 0 to 51. The wide pen
    // stays within the rectangle: with a width of 3, the left border is at x = 3 to 5 and the
    // right one at 37 to 39.
    const Case cases[] = {
        {"square at origin", Rect(0, 0, 52, 52), 1, psSolid, bsSolid},
        {"square inside", Rect(52, 104, 104, 156), 1, psSolid, bsSolid},
        {"wide pen", Rect(3, 5, 40, 30), 3, psSolid, bsSolid},
        {"no pen", Rect(3, 5, 40, 30), 1, psClear, bsSolid},
        {"no brush", Rect(3, 5, 40, 30), 1, psSolid, bsClear},
        {"partly outside", Rect(-10, 150, 30, 200), 1, psSolid, bsSolid},
        {"empty", Rect(20, 20, 20, 40), 1, psSolid, bsSolid},
        {"inverted", Rect(40, 40, 20, 20), 1, psSolid, bsSolid},
    };
    const TColor background = RGB(1, 2, 3);
    const TColor fill = RGB(255, 247, 198);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBitmap bmp;
        Fill(bmp, 160, 160, background);
        TCanvas& canvas = *bmp.Canvas();
        canvas.Brush.Color = fill;
        canvas.Brush.Style = c.brushStyle;
        // Set on a bitmap that Fill has just left with a default pen, so width and style are the
        // only differences between the cases.
        canvas.Pen.Width = c.penWidth;
        canvas.Pen.Style = c.penStyle;
        canvas.Rectangle(c.rect);
        const TRect r = c.rect;
        EXPECT_TRUE(PixelsAre(ImageOf(bmp), [&](int x, int y) {
            // For the empty and the inverted rectangle no x can satisfy both bounds, so those two
            // cases expect the background everywhere.
            const bool inside = x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
            if (!inside) return Q(background);
            const int w = c.penWidth;
            // Without a pen these pixels are not left out; they fall through to the brush, so the
            // fill reaches the rectangle's edge.
            const bool border = x < r.Left + w || x >= r.Right - w || y < r.Top + w || y >= r.Bottom - w;
            if (border && c.penStyle == psSolid) return Q(clBlack);
            return c.brushStyle == bsSolid ? Q(fill) : Q(background);
        }));
    }
}

TEST(Canvas, DefaultPenIsSolidBlackOnePixel)
{
    TBitmap bmp;
    bmp.SetSize(52, 52);
    // Only the brush is set. The border has to come from the pen a new bitmap's canvas starts
    // with.
    bmp.Canvas()->Brush.Color = RGB(189, 132, 107);
    bmp.Canvas()->Rectangle(0, 0, 52, 52);
    const QImage& img = ImageOf(bmp);
    for (int i = 0; i < 52; ++i) {
        EXPECT_EQ(img.pixel(i, 0), Q(clBlack));
        EXPECT_EQ(img.pixel(i, 51), Q(clBlack));
        EXPECT_EQ(img.pixel(0, i), Q(clBlack));
        EXPECT_EQ(img.pixel(51, i), Q(clBlack));
    }
    // The first pixels inside the border at two opposite corners, which shows that the line is no
    // thicker than one pixel.
    EXPECT_EQ(img.pixel(1, 1), Q(RGB(189, 132, 107)));
    EXPECT_EQ(img.pixel(50, 50), Q(RGB(189, 132, 107)));
}

TEST(Canvas, DrawLeavesOutExactlyTheTransparentColour)
{
    const TColor key = RGB(255, 247, 198);
    // Row 0: the key itself, then the key off by one in each channel, both ways.
    const TColor row0[] = {key, RGB(254, 247, 198), RGB(255, 248, 198), RGB(255, 247, 197),
                           RGB(255, 246, 198), RGB(255, 247, 199), key};
    TBitmap piece;
    Fill(piece, 7, 2, RGB(9, 9, 9));
    for (int x = 0; x < 7; ++x) {
        piece.Canvas()->Brush.Color = row0[x];
        // A rectangle of one pixel is all border, so with a pen each of them would come out black.
        piece.Canvas()->Pen.Style = psClear;
        piece.Canvas()->Rectangle(x, 0, x + 1, 1);
    }
    const TColor background = RGB(136, 255, 136);
    for (bool transparent : {true, false}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        piece.SetTransparent(transparent);
        // The colour is set in the opaque round as well. It must have no effect there, because the
        // Transparent flag decides.
        piece.SetTransparentColor(key);
        TBitmap board;
        Fill(board, 12, 6, background);
        // The piece of 7 by 2 lands on x = 2 to 8 and y = 3 to 4, well inside the board, so
        // clipping plays no part.
        board.Canvas()->Draw(2, 3, &piece);
        EXPECT_TRUE(PixelsAre(ImageOf(board), [&](int x, int y) {
            const int px = x - 2, py = y - 3;
            if (px < 0 || px >= 7 || py < 0 || py >= 2) return Q(background);
            const TColor c = py == 0 ? row0[px] : RGB(9, 9, 9);
            // Only an exact match is left out. In row 0 that means the first and the last pixel,
            // while the five neighbours that differ by one in a channel are drawn.
            return transparent && c == key ? Q(background) : Q(c);
        }));
    }
}

TEST(Canvas, DrawClipsAndIgnoresMissingPictures)
{
    TBitmap piece;
    Fill(piece, 4, 4, clRed);
    TBitmap board;
    Fill(board, 5, 5, clWhite);
    // Two of the four columns fall off the left side and two rows off the bottom, leaving x = 0 to
    // 1 and y = 3 to 4. The next draw leaves x = 3 to 4 in row 0.
    board.Canvas()->Draw(-2, 3, &piece);
    board.Canvas()->Draw(3, -3, &piece);
    EXPECT_TRUE(PixelsAre(ImageOf(board), [](int x, int y) {
        return (x < 2 && y >= 3) || (x >= 3 && y < 1) ? Q(clRed) : Q(clWhite);
    }));
    TBitmap empty;
    // A QImage copy shares its pixels until one side is written to, so this keeps the state before
    // the calls below.
    const QImage before = ImageOf(board);
    board.Canvas()->Draw(0, 0, &empty);
    board.Canvas()->Draw(0, 0, nullptr);
    board.Canvas()->StretchDraw(Rect(0, 0, 5, 5), &empty);
    EXPECT_EQ(ImageOf(board), before);
}

// A 16 x 12 picture whose pixels tell where they came from, with the
// transparent colour on its diagonal, drawn onto a 12 x 8 board.
class DrawPartTest : public ::testing::Test {
protected:
    static constexpr int kW = 16, kH = 12, kBoardW = 12, kBoardH = 8;
    static constexpr TColor kKey = RGB(255, 247, 198);
    static constexpr TColor kBackground = RGB(136, 255, 136);
    // Red goes up to 25 and green to 51, far from the key's 255 and 247, so only the diagonal can
    // match the transparent colour.
    static QRgb Source(int x, int y) { return x == y ? Q(kKey) : qRgb(10 + x, 40 + y, 90); }

    void SetUp() override
    {
        QImage img(kW, kH, QImage::Format_RGB32);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) img.setPixel(x, y, Source(x, y));
        SetImage(picture, img);
        picture.SetTransparentColor(kKey);
    }

    // What a board pixel shows after the picture's (sx, sy) is drawn over `under`.
    QRgb Over(int sx, int sy, QRgb under) const
    {
        // Pixels outside the picture leave what was there. The tests can therefore pass any board
        // position, moved back by the drawing offset, without clipping it first.
        if (sx < 0 || sy < 0 || sx >= kW || sy >= kH) return under;
        const QRgb p = Source(sx, sy);
        // Reads the flag of the fixture's picture. A test that draws from another bitmap has to
        // keep both flags equal, or the expectation belongs to the wrong mode.
        return picture.Transparent() && p == Q(kKey) ? under : p;
    }

    TBitmap picture;
};

TEST_F(DrawPartTest, EachPixelLandsUnscaledWhereverThePictureIsPartlyShown)
{
    struct Case {
        const char* name;
        int x, y;
    };
    // The last cases are about arithmetic: INT_MAX - 4 plus the picture's width of 16 no longer
    // fits an int, so an edge computed that way would wrap round into view.
    const Case cases[] = {
        {"at the origin", 0, 0},
        {"past the right and bottom", 2, 1},
        {"past every side", -3, -2},
        {"only its bottom-right corner", -14, -10},
        {"wholly left", -16, 0},
        {"wholly right", kBoardW, 0},
        {"wholly below", 0, kBoardH},
        {"far right", INT_MAX - 4, 0},
        {"far up and left", INT_MIN, INT_MIN},
    };
    // The board as a bitmap, or a surface seen through a painter moved by (ox, oy).
    const int offsets[][2] = {{0, 0}, {-4, 3}};
    for (bool transparent : {true, false}) {
        picture.SetTransparent(transparent);
        for (const auto& [ox, oy] : offsets) {
            for (const Case& c : cases) {
                SCOPED_TRACE(::testing::Message() << c.name << (transparent ? ", transparent" : ", opaque")
                                                  << ", painter moved by " << ox << ", " << oy);
                QImage board;
                // With no offset the canvas of a bitmap is used, otherwise a canvas attached to a
                // painter, so both kinds of target go through the same cases.
                if (ox == 0 && oy == 0) {
                    TBitmap bmp;
                    Fill(bmp, kBoardW, kBoardH, kBackground);
                    bmp.Canvas()->Draw(c.x, c.y, &picture);
                    board = ImageOf(bmp);
                } else {
                    board = QImage(kBoardW, kBoardH, QImage::Format_RGB32);
                    board.fill(Q(kBackground));
                    TCanvas canvas;
                    QPainter painter(&board);
                    painter.translate(ox, oy);
                    // Declared after the painter and so destroyed before it: the canvas lets go
                    // while the painter still exists.
                    const CanvasTarget target(canvas, painter);
                    canvas.Draw(c.x, c.y, &picture);
                }
                EXPECT_TRUE(PixelsAre(board, [&](int x, int y) {
                    // The subtraction is done in 64 bits because 0 - INT_MIN is 2147483648, one
                    // more than an int can hold.
                    return Over(int(std::int64_t(x) - ox - c.x), int(std::int64_t(y) - oy - c.y), Q(kBackground));
                }));
            }
        }
    }
}

TEST_F(DrawPartTest, OntoItsOwnCanvasDrawsThePictureAsItWasBefore)
{
    // Shifts in both directions on each axis. Copying in place in one fixed order would overwrite
    // some source pixels before they are read, at least for one of these.
    const int shifts[][2] = {{3, 2}, {-3, -2}, {5, -1}, {-2, 4}, {0, 0}};
    for (bool transparent : {true, false}) {
        picture.SetTransparent(transparent);
        for (const auto& [dx, dy] : shifts) {
            SCOPED_TRACE(::testing::Message() << dx << ", " << dy << (transparent ? ", transparent" : ", opaque"));
            TBitmap bmp;
            bmp.Assign(picture);
            // Set again by hand, so the test does not rely on Assign carrying the transparency
            // over.
            bmp.SetTransparent(transparent);
            bmp.SetTransparentColor(kKey);
            bmp.Canvas()->Draw(dx, dy, &bmp);
            // What lies under the drawing is the bitmap's own old pixel. With a shift of (3, 2),
            // pixel (5, 4) would show source (2, 2); that is on the diagonal, so in transparent
            // mode the old (5, 4) stays.
            EXPECT_TRUE(PixelsAre(ImageOf(bmp), [&](int x, int y) { return Over(x - dx, y - dy, Source(x, y)); }));
        }
    }
}

TEST_F(DrawPartTest, StretchedOntoItsOwnCanvasMatchesAStretchOfACopy)
{
    // One rectangle shrinks the picture to 8 by 6, one enlarges it to 32 by 17 past the edges, and
    // one only moves it at its own size.
    const TRect rects[] = {Rect(2, 1, 10, 7), Rect(-5, 3, 27, 20), Rect(1, 1, 17, 13)};
    for (bool transparent : {true, false}) {
        picture.SetTransparent(transparent);
        for (const TRect& r : rects) {
            SCOPED_TRACE(::testing::Message() << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom
                                              << (transparent ? ", transparent" : ", opaque"));
            TBitmap expected;
            expected.Assign(picture);
            // Reads from a separate bitmap, so the source cannot change while it is drawn. That
            // makes the result a reference for the case where source and target are the same.
            expected.Canvas()->StretchDraw(r, &picture);
            TBitmap bmp;
            bmp.Assign(picture);
            bmp.SetTransparent(transparent);
            bmp.SetTransparentColor(kKey);
            bmp.Canvas()->StretchDraw(r, &bmp);
            EXPECT_EQ(ImageOf(bmp), ImageOf(expected));
            // Two equal images would also result if neither stretch had any effect, so a visible
            // change is required as well.
            EXPECT_NE(ImageOf(bmp), ImageOf(picture)) << "the stretch drew nothing";
        }
    }
}

TEST(Canvas, TransparentColourDefaultsToBottomLeftPixel)
{
    TBitmap bmp;
    // Without pixels there is no corner to take a colour from.
    EXPECT_EQ(bmp.TransparentColor(), clDefault);
    Fill(bmp, 3, 3, clWhite);
    bmp.Canvas()->Brush.Color = clLime;
    bmp.Canvas()->Pen.Style = psClear;
    // Covers the single pixel (0, 2), the bottom-left one of the 3 by 3 bitmap.
    bmp.Canvas()->Rectangle(0, 2, 1, 3);
    EXPECT_EQ(bmp.TransparentColor(), clLime);
    bmp.SetTransparentColor(13039615);
    // Once a colour has been set, the corner pixel no longer matters.
    EXPECT_EQ(bmp.TransparentColor(), 13039615u);
}

// Source pixel (x, y) carries its own coordinates, so a drawn pixel tells where it came from.
class StretchDrawTest : public ::testing::Test {
protected:
    // Coordinates go up to 415 and do not fit one byte. Red and green hold the low eight bits, and
    // blue holds the rest, x in its upper half and y in its lower. For (300, 5) red is 44, green 5
    // and blue 16, and CodeX gets back 44 + 256 = 300.
    static QRgb Code(int x, int y) { return qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8)); }
    static int CodeX(QRgb p) { return qRed(p) | ((qBlue(p) >> 4) << 8); }
    static int CodeY(QRgb p) { return qGreen(p) | ((qBlue(p) & 0xF) << 8); }

    void SetUp() override
    {
        QImage img(416, 416, QImage::Format_RGB32);
        for (int y = 0; y < 416; ++y)
            for (int x = 0; x < 416; ++x) img.setPixel(x, y, Code(x, y));
        SetImage(board, img);
    }

    // Draws the board into `r` on a fresh target; returns the target.
    QImage DrawInto(const TRect& r, int w, int h)
    {
        TBitmap target;
        Fill(target, w, h, sentinel);
        target.Canvas()->StretchDraw(r, &board);
        return ImageOf(target);
    }

    TBitmap board;
    // No board pixel has this colour: with coordinates below 416, blue can only be 0, 1, 16 or 17.
    const TColor sentinel = RGB(7, 7, 7);
};

TEST_F(StretchDrawTest, OneRowTallerDoublesExactlyOneRow)
{
    // The window's board area at design size: below a 57-pixel panel, 416 x 417.
    const TRect r = Rect(0, 57, 416, 474);
    // The target is a little larger than the rectangle, so drawing outside it would be noticed.
    const QImage out = DrawInto(r, 420, 480);
    std::map<int, int> rowUses;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = out.pixel(x, y);
            const bool inside = x < 416 && y >= 57 && y < 474;
            if (!inside) {
                ASSERT_EQ(p, Q(sentinel)) << x << ", " << y;
                continue;
            }
            ASSERT_EQ(CodeX(p), x) << "columns are not scaled";
            ASSERT_EQ(CodeY(p), CodeY(out.pixel(0, y))) << "a row is one source row";
            // One column is enough for counting, as the check above has shown that the whole row
            // comes from one source row.
            if (x == 0) {
                if (y > 57) {
                    // Source rows may repeat but never go backwards.
                    ASSERT_GE(CodeY(p), CodeY(out.pixel(0, y - 1)));
                }
                ++rowUses[CodeY(p)];
            }
        }
    // 417 target rows that use all 416 source rows leave exactly one to be used twice.
    ASSERT_EQ(rowUses.size(), 416u);
    int doubled = 0;
    for (const auto& [row, uses] : rowUses) {
        EXPECT_LE(uses, 2) << row;
        doubled += uses == 2;
    }
    EXPECT_EQ(doubled, 1);
}

TEST_F(StretchDrawTest, ScalesBothWaysWithoutKeepingSquare)
{
    struct Case {
        TRect rect;
    };
    const Case cases[] = {{Rect(0, 0, 416, 416)}, {Rect(10, 20, 218, 120)}, {Rect(0, 0, 833, 300)},
                          {Rect(5, 5, 6, 6)}};
    for (const Case& c : cases) {
        const TRect r = c.rect;
        SCOPED_TRACE(::testing::Message() << r.Width() << " x " << r.Height());
        const QImage out = DrawInto(r, 840, 430);
        std::set<int> cols, rows;
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) {
                const QRgb p = out.pixel(x, y);
                if (x < r.Left || x >= r.Right || y < r.Top || y >= r.Bottom) {
                    ASSERT_EQ(p, Q(sentinel)) << x << ", " << y;
                    continue;
                }
                // Source position within half a destination pixel of the pixel's centre.
                const double sx = (x - r.Left + 0.5) * 416 / r.Width();
                const double sy = (y - r.Top + 0.5) * 416 / r.Height();
                // Both sides are in source pixels: the centre of the pixel that was taken and the
                // point it should cover. At half size, in the 208-wide case, the first column
                // gives sx = 1.0, on the border between source columns 0 and 1, and either is
                // accepted. The tiny extra allows for floating-point rounding.
                ASSERT_NEAR(CodeX(p) + 0.5, sx, 0.5 + 1e-9) << x << ", " << y;
                ASSERT_NEAR(CodeY(p) + 0.5, sy, 0.5 + 1e-9) << x << ", " << y;
                cols.insert(CodeX(p));
                rows.insert(CodeY(p));
            }
        // When shrinking, each target column shows a different source column, 208 of them for a
        // width of 208. When enlarging, no source column may be lost, so 833 gives 416.
        EXPECT_EQ(int(cols.size()), std::min(416, r.Width()));
        EXPECT_EQ(int(rows.size()), std::min(416, r.Height()));
    }
}

TEST_F(StretchDrawTest, HugeOrEmptyRectangles)
{
    // A width of zero draws nothing, whatever the height.
    const QImage untouched = DrawInto(Rect(10, 10, 10, 300), 40, 40);
    EXPECT_TRUE(PixelsAre(untouched, [&](int, int) { return Q(sentinel); }));
    // Only the visible part is worked out; the corner shows source (0, 0).
    const QImage huge = DrawInto(Rect(0, 0, 1 << 28, 1 << 28), 40, 40);
    // At this size one source pixel covers about 645,000 target pixels each way, so the 40 visible
    // ones all belong to the first.
    EXPECT_TRUE(PixelsAre(huge, [&](int, int) { return Code(0, 0); }));
}

TEST_F(StretchDrawTest, TransparentColourIsLeftOutAtAnyScale)
{
    // The one source pixel in the transparent colour.
    const QRgb key = Code(201, 151);
    const TRect rects[] = {Rect(0, 0, 416, 416), Rect(-100, -50, 316, 366), Rect(10, 20, 218, 120),
                           Rect(0, 0, 833, 300)};
    for (const TRect& r : rects) {
        SCOPED_TRACE(::testing::Message() << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom);
        board.SetTransparent(false);
        // The opaque drawing serves as the reference. Wherever it shows the key, the transparent
        // one must leave the target alone, and elsewhere the two must agree.
        const QImage opaque = DrawInto(r, 840, 430);
        board.SetTransparent(true);
        board.SetTransparentColor(QRgbToColor(key));
        const QImage out = DrawInto(r, 840, 430);
        int keyed = 0;
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) {
                const bool left = opaque.pixel(x, y) == key;
                keyed += left;
                ASSERT_EQ(out.pixel(x, y), left ? Q(sentinel) : opaque.pixel(x, y)) << x << ", " << y;
            }
        // Shrinking drops source pixels. If the keyed one were among them, the loop would pass
        // without having tested transparency.
        EXPECT_GT(keyed, 0) << "the transparent pixel does not show here";
    }
}

TEST_F(StretchDrawTest, AttachedPainterGetsTheSamePixels)
{
    const TRect r = Rect(3, 57, 419, 474);
    const QImage viaBitmap = DrawInto(r, 430, 480);

    QImage surface(430, 480, QImage::Format_RGB32);
    surface.fill(Q(sentinel));
    TCanvas canvas;
    {
        // The inner block ends the painter before the surface is compared.
        QPainter painter(&surface);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);   // must not matter
        const CanvasTarget target(canvas, painter);
        canvas.StretchDraw(r, &board);
    }
    EXPECT_EQ(surface, viaBitmap);
}

TEST(Canvas, DrawingNeedsABitmapOrAPainter)
{
    TBitmap bmp;
    Fill(bmp, 4, 4, clRed);
    const std::vector<std::pair<const char*, std::function<void(TCanvas&)>>> ops = {
        {"Rectangle", [](TCanvas& c) { c.Rectangle(0, 0, 2, 2); }},
        {"Draw", [&](TCanvas& c) { c.Draw(0, 0, &bmp); }},
        {"StretchDraw", [&](TCanvas& c) { c.StretchDraw(Rect(0, 0, 8, 8), &bmp); }},
    };
    for (const auto& [name, op] : ops) {
        SCOPED_TRACE(name);
        // A new canvas has neither a bitmap nor a painter, so the first attempt has to fail.
        // Catching it by hand lets the message be checked too.
        TCanvas canvas;
        try {
            op(canvas);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Canvas does not allow drawing");
        }
        QImage surface(8, 8, QImage::Format_RGB32);
        surface.fill(Q(clWhite));
        {
            QPainter painter(&surface);
            const CanvasTarget target(canvas, painter);
            EXPECT_NO_THROW(op(canvas));
        }
        // The rectangle's default pen blackens the corner, while the other two bring red from the
        // bitmap. The name is turned into a string so that text is compared and not pointers.
        EXPECT_EQ(surface.pixel(0, 0), Q(name == std::string("Rectangle") ? clBlack : clRed));
        // The target went away with its block, so the canvas refuses again.
        EXPECT_THROW(op(canvas), Exception);
        {
            QPainter ended(&surface);
            ended.end();
            const CanvasTarget target(canvas, ended);   // attached but no longer painting
            EXPECT_THROW(op(canvas), Exception);
        }
    }
}

TEST(Canvas, AttachedPainterDrawsInItsCoordinatesAndKeepsItsState)
{
    QImage surface(10, 10, QImage::Format_RGB32);
    surface.fill(Q(clWhite));
    TCanvas canvas;
    QPainter painter(&surface);
    // Moves the origin, so the rectangle from 0 to 2 is expected on pixels 4 and 5.
    painter.translate(4, 4);
    // A brush of the painter's own, to show that drawing with the canvas's blue one does not
    // replace it for good.
    painter.setBrush(Qt::green);
    {
        const CanvasTarget target(canvas, painter);
        canvas.Brush.Color = clBlue;
        canvas.Pen.Style = psClear;
        canvas.Rectangle(0, 0, 2, 2);
    }
    EXPECT_EQ(PainterOf(canvas), nullptr);
    EXPECT_EQ(painter.brush().color(), QColor(Qt::green));
    // Finishes the drawing before the pixels of the surface are read.
    painter.end();
    EXPECT_TRUE(PixelsAre(surface, [](int x, int y) {
        return x >= 4 && x < 6 && y >= 4 && y < 6 ? Q(clBlue) : Q(clWhite);
    }));
}

// ---------------------------------------------------------------------------
TEST(Bitmap, SizingKeepsWhatFitsAndAddsWhite)
{
    TBitmap bmp;
    EXPECT_EQ(bmp.Width(), 0);
    EXPECT_EQ(bmp.Height(), 0);
    EXPECT_TRUE(ImageOf(bmp).isNull());
    EXPECT_NO_THROW(bmp.Canvas()->Rectangle(0, 0, 5, 5));   // nothing to draw on yet

    // One side alone is remembered but makes no image; that appears once both are above zero.
    bmp.SetWidth(416);
    EXPECT_EQ(bmp.Width(), 416);
    EXPECT_TRUE(ImageOf(bmp).isNull());
    bmp.SetHeight(416);
    ASSERT_EQ(ImageOf(bmp).size(), QSize(416, 416));
    EXPECT_TRUE(PixelsAre(ImageOf(bmp), [](int, int) { return Q(clWhite); }));

    Fill(bmp, 4, 3, clRed);
    bmp.SetSize(6, 2);
    // Two rows are cut off and two columns added, and the new columns 4 and 5 are white.
    EXPECT_TRUE(PixelsAre(ImageOf(bmp), [](int x, int) { return x < 4 ? Q(clRed) : Q(clWhite); }));
    bmp.SetHeight(3);
    // The row that was cut off does not come back: row 2 is new and white across its full width.
    EXPECT_TRUE(PixelsAre(ImageOf(bmp), [](int x, int y) { return x < 4 && y < 2 ? Q(clRed) : Q(clWhite); }));
    bmp.SetWidth(0);
    EXPECT_TRUE(ImageOf(bmp).isNull());
    // Taking the width away drops the image but keeps the height.
    EXPECT_EQ(bmp.Height(), 3);

    EXPECT_THROW(bmp.SetSize(16385, 1), Exception);
    EXPECT_THROW(bmp.SetSize(10000, 10000), Exception);
    // A refused size leaves the old one in place, so the bitmap is still 0 wide and 3 high after
    // both exceptions.
    EXPECT_EQ(bmp.Width(), 0);
    EXPECT_EQ(bmp.Height(), 3);
}
