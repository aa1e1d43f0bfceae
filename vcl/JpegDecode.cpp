// libjpeg decoding with a memory source. The library reports errors by
// calling error_exit, which must not return: it jumps back into DecodeJpeg,
// whose frame and the library's own hold no objects with destructors.

#include "detail/JpegDecode.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

#include "detail/ImageLimits.h"

namespace vcl::detail {
namespace {

constexpr long kMaxLibraryMemory = 512L * 1024 * 1024;
constexpr int kMaxScans = 1000;   // progressive files with endless scans would never finish

struct ErrorState {
    jpeg_error_mgr pub;   // first, so that cinfo->err points at the whole state
    std::jmp_buf jump;
    JpegDecoded* result;
};

[[noreturn]] void Fail(j_common_ptr cinfo, const char* text)
{
    ErrorState* state = reinterpret_cast<ErrorState*>(cinfo->err);
    std::snprintf(state->result->message, sizeof state->result->message, "%s", text);
    std::longjmp(state->jump, 1);
}

[[noreturn]] void ErrorExit(j_common_ptr cinfo)
{
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    Fail(cinfo, text);
}

// Level -1 is a warning about corrupt data, such as data that ends early:
// the picture would be incomplete, so it fails. Trace messages are dropped.
void EmitMessage(j_common_ptr cinfo, int level)
{
    if (level < 0) ErrorExit(cinfo);
}

void OutputMessage(j_common_ptr) {}

void Progress(j_common_ptr cinfo)
{
    const j_decompress_ptr d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxScans) Fail(cinfo, "Too many scans in JPEG data");
}

static_assert(sizeof(JpegDecoded::message) >= JMSG_LENGTH_MAX);

}  // namespace

void DecodeJpeg(const unsigned char* data, std::size_t size, JpegDecoded* result)
{
    result->ok = 0;
    result->width = 0;
    result->height = 0;
    result->pixels = nullptr;
    result->message[0] = '\0';

    jpeg_decompress_struct cinfo;
    ErrorState err;
    jpeg_progress_mgr progress;
    std::memset(&cinfo, 0, sizeof cinfo);
    std::memset(&progress, 0, sizeof progress);
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = ErrorExit;
    err.pub.emit_message = EmitMessage;
    err.pub.output_message = OutputMessage;
    err.result = result;
    progress.progress_monitor = Progress;

    if (setjmp(err.jump) != 0) {
        jpeg_destroy_decompress(&cinfo);
        std::free(result->pixels);
        result->pixels = nullptr;
        result->width = 0;
        result->height = 0;
        return;
    }

    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = kMaxLibraryMemory;
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    if (!ImageSizeAllowed(cinfo.image_width, cinfo.image_height))
        Fail(reinterpret_cast<j_common_ptr>(&cinfo), "JPEG image is too large");
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 3 || cinfo.output_width == 0 || cinfo.output_height == 0)
        Fail(reinterpret_cast<j_common_ptr>(&cinfo), "Unsupported JPEG colour format");

    const std::size_t rowBytes = std::size_t(cinfo.output_width) * 3;
    result->width = int(cinfo.output_width);
    result->height = int(cinfo.output_height);
    result->pixels = static_cast<unsigned char*>(std::malloc(rowBytes * cinfo.output_height));
    if (result->pixels == nullptr) Fail(reinterpret_cast<j_common_ptr>(&cinfo), "Out of memory for JPEG image");

    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = result->pixels + rowBytes * cinfo.output_scanline;
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1)
            Fail(reinterpret_cast<j_common_ptr>(&cinfo), "Premature end of JPEG data");
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    result->ok = 1;
}

}  // namespace vcl::detail
