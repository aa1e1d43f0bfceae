// A piece picture far larger than the board: the board shows only what lands
// on it, drawn as a small picture of the same piece would be. (What a paint
// costs with such pictures is measured in bench/bench_window.)

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "DiscPicture.h"
#include "WindowTest.h"

namespace {

namespace fs = std::filesystem;

constexpr TColor kPieceColour = RGB(30, 60, 200);

class LargePictureTest : public WindowTest {
protected:
    void TearDown() override {
        WindowTest::TearDown();
        for (const fs::path& dir : dirs_) fs::remove_all(dir);
    }

    // A folder whose Images/ holds the project's pictures, with White's man
    // replaced by a disc picture of `side` x `side`.
    fs::path Folder(const std::string& name, int side) {
        const fs::path dir = fs::temp_directory_path() /
                             ("draughts-test-" + name + "-" + std::to_string(::getpid()));
        dirs_.push_back(dir);
        fs::remove_all(dir);
        fs::create_directories(dir / "Images");
        for (int n = 0; n < 5; ++n) {
            const fs::path to = dir / "Images" / (std::to_string(n) + ".bmp");
            if (n == WhiteMan)
                WritePicture(to, DiscPicture(side, kPieceColour));
            else
                fs::copy_file(ProjectDir() / "Images" / to.filename(), to);
        }
        return dir;
    }

    std::vector<TColor> Board() const {
        std::vector<TColor> pixels;
        for (int y = 0; y < BoardSize * SquareSize; ++y)
            for (int x = 0; x < BoardSize * SquareSize; ++x) pixels.push_back(W().BoardBitmap->Canvas()->Pixels(x, y));
        return pixels;
    }

private:
    std::vector<fs::path> dirs_;
};

}  // namespace

TEST_F(LargePictureTest, PaintsTheBoardAsASmallPictureOfThePieceDoes) {
    const fs::path large = Folder("large-picture", 8192);
    ASSERT_LT(fs::file_size(large / "Images" / "1.bmp"), 1024u);
    Open(large);
    ASSERT_EQ(W().PieceBitmaps[WhiteMan]->Width(), 8192);
    const int paints = Paints();
    W().Refresh();
    ASSERT_GT(Paints(), paints) << "the window did not paint";
    const std::vector<TColor> withLarge = Board();
    // White's man on (1, 5) shows the disc; the corner of the dark square (3, 5)
    // lies under the transparent part of the pictures on (1, 5) and (3, 5).
    EXPECT_EQ(W().BoardBitmap->Canvas()->Pixels(SquareSize + SquareSize / 2, 5 * SquareSize + SquareSize / 2),
              kPieceColour);
    EXPECT_EQ(SquareColour(3, 5), DarkSquareColor);

    ReadPictures(W(), Folder("small-picture", 48));
    ASSERT_EQ(W().PieceBitmaps[WhiteMan]->Width(), 48);
    const std::vector<TColor> withSmall = Board();
    ASSERT_EQ(withLarge.size(), withSmall.size());
    int differing = 0;
    for (std::size_t i = 0; i < withLarge.size(); ++i) {
        if (withLarge[i] == withSmall[i]) continue;
        if (differing++ == 0)
            ADD_FAILURE() << "first difference at " << i % (BoardSize * SquareSize) << ", "
                          << i / (BoardSize * SquareSize) << ": " << withLarge[i] << " instead of " << withSmall[i];
    }
    EXPECT_EQ(differing, 0);
}
