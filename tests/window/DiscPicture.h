#pragma once
// A piece picture of any size that stays small on disk: a run-length encoded
// 8-bit Windows bitmap file; and reading such pictures into the window.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Graphics.h"
#include "MainU.h"

// Side x side pixels: a disc 48 pixels across in `colour` in the top-left
// corner, where the window's board shows a piece, and the transparent colour
// everywhere else. About 500 bytes at a side of 8192.
inline std::vector<unsigned char> DiscPicture(int side, TColor colour) {
    constexpr int kDisc = 48;
    std::vector<unsigned char> data;
    auto code = [&](int a, int b) {
        data.push_back(std::uint8_t(a));
        data.push_back(std::uint8_t(b));
    };
    // Rows run bottom-up; the rows below the disc keep palette entry 0.
    for (int skip = side - kDisc; skip > 0; skip -= 255) {
        code(0, 2);  // move right 0, up min(skip, 255)
        code(0, skip < 255 ? skip : 255);
    }
    for (int row = kDisc - 1; row >= 0; --row) {
        int first = -1, last = -1;  // the disc's span on this row
        for (int x = 0; x < kDisc; ++x) {
            const double dx = x + 0.5 - kDisc / 2.0, dy = row + 0.5 - kDisc / 2.0;
            if (dx * dx + dy * dy > kDisc * kDisc / 4.0) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first > 0) code(first, 0);
        if (first >= 0) code(last - first + 1, 1);
        code(0, row == 0 ? 1 : 0);  // end of line, or of the picture after the top row
    }

    std::vector<unsigned char> file = {'B', 'M'};
    auto u16 = [&](std::uint32_t v) {
        for (int i = 0; i < 2; ++i) file.push_back(std::uint8_t(v >> (8 * i)));
    };
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) file.push_back(std::uint8_t(v >> (8 * i)));
    };
    const std::uint32_t pixels = 14 + 40 + 2 * 4;
    u32(pixels + std::uint32_t(data.size()));
    u32(0);
    u32(pixels);
    u32(40);
    u32(std::uint32_t(side));
    u32(std::uint32_t(side));  // positive: bottom-up
    u16(1);
    u16(8);
    u32(1);  // run-length encoded, 8 bits
    u32(std::uint32_t(data.size()));
    u32(2835);
    u32(2835);
    u32(2);  // palette entries
    u32(0);
    for (TColor c : {LightSquareColor, colour}) {
        file.push_back(GetBValue(c));
        file.push_back(GetGValue(c));
        file.push_back(GetRValue(c));
        file.push_back(0);
    }
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

inline void WritePicture(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Reads the piece pictures again from dir/Images, as showing the window does;
// this sets up a new game and paints.
inline void ReadPictures(TMainForm& form, const std::filesystem::path& dir) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    form.FormShow(&form);
    std::filesystem::current_path(previous);
}
