#pragma once
// The libjpeg part of the JPEG decoder, free of C++ objects so that the
// library's error exit may jump out of it.

#include <cstddef>

namespace vcl::detail {

struct JpegDecoded {
    int ok;                  // 1 on success
    int width;
    int height;
    unsigned char* pixels;   // width * height * 3 bytes of RGB, malloc'ed; caller frees
    char message[200];       // libjpeg's message when ok is 0
};

// Never throws; on failure frees everything it allocated and sets message.
void DecodeJpeg(const unsigned char* data, std::size_t size, JpegDecoded* result);

}  // namespace vcl::detail
