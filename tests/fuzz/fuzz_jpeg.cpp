// JPEG decoding: an Exception is the answer to bad input; anything else
// escaping, or a sanitizer report (leaks included), is a finding.
#include <cstddef>
#include <cstdint>

#include "Jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TJPEGImage jpeg;
    try {
        jpeg.LoadFromMemory(data, size);
    } catch (const Exception&) {
        return 0;
    }
    TBitmap bmp;
    jpeg.AssignTo(bmp);
    return 0;
}
