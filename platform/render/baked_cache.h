#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace render {

/// A number that changes whenever the program is built differently (its linker build id), 0 when the
/// program carries none: what was baked by one build is never read by another.
uint64_t buildIdentity();

/// Folds bytes into a key (FNV-1a over eight-byte words), starting from `seed`.
uint64_t hashBytes(const void* data, size_t size, uint64_t seed);

/// Things that are slow to make and the same every run (the atlases), kept in a folder between runs. Each
/// entry is a file named after it holding the key it was made for and a checksum: a missing, damaged or
/// outdated file reads as nothing, so the caller makes it again. An empty folder or a key of 0 keeps
/// nothing. Writing goes through a temporary file, so a reader never sees half a file.
class BakedCache {
public:
    /// A cache that keeps nothing.
    BakedCache() = default;
    explicit BakedCache(std::filesystem::path folder) : folder_(std::move(folder)) {}
    /// The bytes stored under `name` for `key`, if there are any.
    std::optional<std::vector<uint8_t>> read(std::string_view name, uint64_t key) const;
    /// Stores bytes under `name` for `key`; a folder that cannot be written gets a log line, nothing more.
    void write(std::string_view name, uint64_t key, const std::vector<uint8_t>& bytes) const;

private:
    std::filesystem::path folder_;
};

/// Appends plain values to a byte buffer.
class ByteWriter {
public:
    template <class T>
    void put(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* at = reinterpret_cast<const uint8_t*>(&value);
        bytes_.insert(bytes_.end(), at, at + sizeof(T));
    }
    void put(const std::vector<uint8_t>& block) {
        put(static_cast<uint64_t>(block.size()));
        bytes_.insert(bytes_.end(), block.begin(), block.end());
    }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

/// Reads back what a ByteWriter wrote; every read past the end fails and leaves the value as it was.
class ByteReader {
public:
    explicit ByteReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    template <class T>
    bool get(T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (bytes_.size() - at_ < sizeof(T)) return false;
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    bool get(std::vector<uint8_t>& block) {
        uint64_t size = 0;
        if (!get(size) || bytes_.size() - at_ < size) return false;
        block.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                     bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + size));
        at_ += size;
        return true;
    }
    bool atEnd() const { return at_ == bytes_.size(); }

private:
    const std::vector<uint8_t>& bytes_;
    size_t at_ = 0;
};

}  // namespace render
