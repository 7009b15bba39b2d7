/*
 * Encodes a PNG while its rows arrive. The constructor writes the signature and header, addRow()
 * filters and deflates one row, and finish() flushes zlib and writes the end chunk. All rows form
 * one zlib stream, cut into IDAT chunks wherever output happens to be ready, so chunks do not line
 * up with rows. A failure sets failed_, which is not cleared again and turns later calls into
 * no-ops.
 */
#include "platform/render/png_stream.h"

#include <cstdlib>

namespace render {
namespace {

constexpr size_t kOutBlock = 64 * 1024;
constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// PNG stores its numbers with the high byte first: 640 becomes 0, 0, 2, 128.
void putBigEndian(uint8_t* at, uint32_t value) {
    at[0] = static_cast<uint8_t>(value >> 24);
    at[1] = static_cast<uint8_t>(value >> 16);
    at[2] = static_cast<uint8_t>(value >> 8);
    at[3] = static_cast<uint8_t>(value);
}

// Ties go to left, then up, then upper left; a decoder breaks them in the same order, so it must
// not change. Left 100, up 110 and upper left 105 estimate 105, and 105 is returned.
uint8_t paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left), toUp = std::abs(estimate - up),
              toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<uint8_t>(left);
    return static_cast<uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// Row `rgb` under filter type `type` (0 none, 1 sub, 2 up, 3 average, 4 paeth) into out[1..], type in out[0].
void filterRow(int type, const uint8_t* rgb, const uint8_t* up, size_t bytes, uint8_t* out) {
    out[0] = static_cast<uint8_t>(type);
    for (size_t i = 0; i < bytes; ++i) {
        // Three bytes back is the same channel of the pixel to the left; the first pixel has none
        // and counts it as 0.
        const int left = i >= 3 ? rgb[i - 3] : 0;
        const int above = up[i];
        const int upLeft = i >= 3 ? up[i - 3] : 0;
        int predicted = 0;
        if (type == 1) predicted = left;
        if (type == 2) predicted = above;
        if (type == 3) predicted = (left + above) / 2;
        if (type == 4) predicted = paeth(left, above, upLeft);
        // The difference wraps at 256: 10 - 20 is stored as 246, and the decoder's addition wraps
        // it back to 10.
        out[i + 1] = static_cast<uint8_t>(rgb[i] - predicted);
    }
}

// The usual guess at what compresses best: the smallest sum of the filtered bytes read as signed.
long cost(const std::vector<uint8_t>& filtered) {
    long sum = 0;
    // Starts at 1 to leave out the filter type. Read as signed, 246 is -10 and costs 10.
    for (size_t i = 1; i < filtered.size(); ++i) sum += std::abs(static_cast<int8_t>(filtered[i]));
    return sum;
}

}  // namespace

PngStream::PngStream(const std::string& path, int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) return;
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) return;
    const size_t bytes = static_cast<size_t>(width) * 3;
    // The first row is filtered against a row of zeros, as PNG prescribes.
    previous_.assign(bytes, 0);
    filtered_.resize(bytes + 1);
    best_.resize(bytes + 1);
    out_.resize(kOutBlock);
    zipOpen_ = deflateInit(&zip_, Z_DEFAULT_COMPRESSION) == Z_OK;
    failed_ = !zipOpen_ || std::fwrite(kSignature, 1, sizeof kSignature, file_) != sizeof kSignature;
    uint8_t header[13] = {};
    putBigEndian(header, static_cast<uint32_t>(width));
    putBigEndian(header + 4, static_cast<uint32_t>(height));
    header[8] = 8;  // bits per channel
    header[9] = 2;  // RGB
    writeChunk("IHDR", header, sizeof header);
}

PngStream::~PngStream() {
    if (zipOpen_) deflateEnd(&zip_);
    if (file_) std::fclose(file_);
}

void PngStream::addRow(const uint8_t* rgb) {
    if (!ok() || rows_ >= height_) return;
    long bestCost = -1;
    for (int type = 0; type <= 4; ++type) {
        filterRow(type, rgb, previous_.data(), previous_.size(), filtered_.data());
        const long c = cost(filtered_);
        // Swapping keeps the cheapest row without copying; the next filter overwrites the buffer
        // handed back. On a tie the lower type stays.
        if (bestCost < 0 || c < bestCost) bestCost = c, best_.swap(filtered_);
    }
    // The raw row is kept, not the filtered one, since filters predict from original bytes.
    previous_.assign(rgb, rgb + previous_.size());
    ++rows_;
    deflateInto(best_.data(), best_.size(), Z_NO_FLUSH);
}

bool PngStream::finish() {
    if (!ok()) return false;
    deflateInto(nullptr, 0, Z_FINISH);
    writeChunk("IEND", nullptr, 0);
    const bool whole = rows_ == height_ && ok();
    // Closing can still fail while buffered data is written out, so its result counts. With file_
    // null, the destructor does not close it again and a second finish() returns false.
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return whole && closed;
}

void PngStream::deflateInto(const uint8_t* data, size_t size, int flush) {
    zip_.next_in = const_cast<uint8_t*>(data);
    zip_.avail_in = static_cast<uInt>(size);
    int status = Z_OK;
    // A full output block may mean more is waiting, so the loop goes on until there is room to
    // spare, and on Z_FINISH until zlib reports the stream's end.
    do {
        zip_.next_out = out_.data();
        zip_.avail_out = static_cast<uInt>(out_.size());
        status = deflate(&zip_, flush);
        const size_t made = out_.size() - zip_.avail_out;
        if (made > 0) writeChunk("IDAT", out_.data(), made);
    } while (ok() && (zip_.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END)) &&
             status != Z_STREAM_ERROR);
    if (status == Z_STREAM_ERROR) failed_ = true;
}

void PngStream::writeChunk(const char type[4], const uint8_t* data, size_t size) {
    if (!file_ || failed_) return;
    uint8_t length[4], crc[4];
    putBigEndian(length, static_cast<uint32_t>(size));
    // The checksum covers the type and the data but not the length.
    uLong sum = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    if (size > 0) sum = crc32(sum, data, static_cast<uInt>(size));
    putBigEndian(crc, static_cast<uint32_t>(sum));
    failed_ = std::fwrite(length, 1, 4, file_) != 4 || std::fwrite(type, 1, 4, file_) != 4 ||
              (size > 0 && std::fwrite(data, 1, size, file_) != size) || std::fwrite(crc, 1, 4, file_) != 4;
}

}  // namespace render
