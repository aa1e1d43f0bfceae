#pragma once
// JPEG pictures, decoded with libjpeg.

#include <cstddef>

#include "Graphics.h"

class TJPEGImage : public TGraphic {
public:
    TJPEGImage() = default;

    // Decodes a whole JPEG file held in memory. Any library error, and any
    // warning about corrupt data (a truncated file among them), throws an
    // Exception whose message carries libjpeg's text; the picture then stays
    // as it was. Pictures over 16384 on a side or 64 Mpixel are refused.
    void LoadFromMemory(const void* data, std::size_t size) override;

    int Width() const override;    // 0 until a picture is loaded
    int Height() const override;

    // Gives the bitmap this picture's size and pixels.
    void AssignTo(TBitmap& bitmap) const { bitmap.Assign(*this); }
};
