#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <zlib.h>

namespace render {

/// Writes an 8-bit RGB PNG a row at a time, top row first, so a picture never has to be held whole: each
/// row is filtered the way that leaves the least to compress and deflated straight into the file.
class PngStream {
public:
    /// Opens the file and writes the header; `ok()` is false when it could not.
    PngStream(const std::string& path, int width, int height);
    ~PngStream();
    PngStream(const PngStream&) = delete;
    PngStream& operator=(const PngStream&) = delete;

    bool ok() const { return file_ != nullptr && !failed_; }
    /// Adds the next row: `width * 3` bytes.
    void addRow(const uint8_t* rgb);
    /// Ends the picture and closes the file; true when every row was given and all of it was written.
    bool finish();

private:
    void writeChunk(const char type[4], const uint8_t* data, size_t size);
    /// Deflates `size` bytes (with `flush` as zlib takes it) and writes what comes out as picture data.
    void deflateInto(const uint8_t* data, size_t size, int flush);

    std::FILE* file_ = nullptr;
    z_stream zip_{};
    bool zipOpen_ = false;
    bool failed_ = false;
    int width_ = 0, height_ = 0, rows_ = 0;
    std::vector<uint8_t> previous_, filtered_, best_, out_;
};

}  // namespace render
