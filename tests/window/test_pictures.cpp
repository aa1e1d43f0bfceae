// The piece pictures in Images/: what the board drawing relies on.

#include <array>

#include "MainU.h"
#include "WindowTest.h"

namespace {

// Loads the five bitmaps from disk without opening a window and checks their size, transparent
// surroundings, edge colours and brightness. LightSquareColor marks the transparent pixels
// throughout. Luma weighs the channels by 299, 587 and 114 out of 1000 in whole numbers, so
// RGB(255, 247, 198) gives 243; it is used to compare the men's centres.
int Luma(TColor c) { return (299 * GetRValue(c) + 587 * GetGValue(c) + 114 * GetBValue(c)) / 1000; }

// File n goes to index n, which lets the piece codes index the array directly.
void LoadPictures(std::array<TBitmap, 5>& pictures) {
    for (int n = 0; n < 5; ++n)
        pictures[n].LoadFromFile((ProjectDir() / "Images" / (std::to_string(n) + ".bmp")).string());
}

}  // namespace

TEST(PiecePictures, FitTheirSquaresOnTheTransparentColourWithoutALightFringe) {
    std::array<TBitmap, 5> pictures;
    LoadPictures(pictures);
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE("picture " + std::to_string(n));
        TBitmap& p = pictures[n];
        ASSERT_GT(p.Width(), 0);
        EXPECT_LE(p.Width(), SquareSize - 2 * PieceInset);
        EXPECT_LE(p.Height(), SquareSize - 2 * PieceInset);
        const TCanvas& c = *p.Canvas();
        // Points outside the picture count as transparent, so an opaque pixel on its rim is an
        // edge. The bounds are tested first, which keeps Pixels within the bitmap.
        const auto transparent = [&](int x, int y) {
            return x < 0 || y < 0 || x >= p.Width() || y >= p.Height() || c.Pixels(x, y) == LightSquareColor;
        };
        int opaque = 0, lightEdges = 0;
        for (int y = 0; y < p.Height(); ++y) {
            for (int x = 0; x < p.Width(); ++x) {
                if (transparent(x, y)) continue;
                ++opaque;
                const bool edge = transparent(x - 1, y) || transparent(x + 1, y) || transparent(x, y - 1) ||
                                  transparent(x, y + 1);
                // The edges of the black pieces blend toward the dark squares they
                // stand on: a blend toward the transparent colour shows as a light fringe.
                const TColor pixel = c.Pixels(x, y);
                // An equal distance to both colours already counts as too light.
                if (edge && (n == BlackMan || n == BlackKing) &&
                    Distance(pixel, DarkSquareColor) >= Distance(pixel, LightSquareColor))
                    ++lightEdges;
            }
        }
        EXPECT_EQ(lightEdges, 0);
        for (const auto& [x, y] : {std::pair{0, 0}, {p.Width() - 1, 0}, {0, p.Height() - 1}, {p.Width() - 1, p.Height() - 1}})
            EXPECT_TRUE(transparent(x, y)) << "a corner at " << x << "," << y;
        if (n == 0)
            EXPECT_EQ(opaque, 0) << "picture 0 is never drawn";
        else
            EXPECT_GT(opaque, p.Width() * p.Height() / 2) << "a piece fills most of its picture";
    }
    // Kings are their men with a crown; White's pieces are the light ones.
    for (const auto& [man, king] : {std::pair{WhiteMan, WhiteKing}, {BlackMan, BlackKing}}) {
        // Pixels are compared at the same coordinates, so a king's picture must line up with its
        // man's.
        int differing = 0;
        for (int y = 0; y < pictures[man].Height(); ++y)
            for (int x = 0; x < pictures[man].Width(); ++x)
                differing += pictures[man].Canvas()->Pixels(x, y) != pictures[king].Canvas()->Pixels(x, y);
        EXPECT_GT(differing, 100) << "no crown on picture " << king;
    }
    const auto centre = [&](int n) { return Luma(pictures[n].Canvas()->Pixels(24, 20)); };
    // The margin of 100 is on Luma's scale from 0 to 255.
    EXPECT_GT(centre(WhiteMan), centre(BlackMan) + 100);
}
