// Bitmap file decoding, then drawing the result: an Exception is the answer
// to bad input; anything else escaping, or a sanitizer report, is a finding.
#include <cstddef>
#include <cstdint>

#include "Graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TBitmap bmp;
    try {
        bmp.LoadFromMemory(data, size);
    } catch (const Exception&) {
        return 0;
    }
    bmp.SetTransparent(true);
    TBitmap target;
    target.SetSize(24, 20);
    target.Canvas()->Draw(2, 2, &bmp);
    target.Canvas()->StretchDraw(Rect(1, 3, 22, 19), &bmp);
    return 0;
}
