/*
 * Keeps slow-to-make bytes on disk and tells a file that still fits from one that does not. The
 * same hash folds the program's build id into a number, lets callers chain facts into a key, and
 * makes the checksum of each payload. Writing lays out magic, key, payload size, payload and
 * checksum; reading checks them in that order and gives up at the first mismatch, so a change to
 * the layout has to be made on both sides.
 */
#include "platform/render/baked_cache.h"

#include <elf.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/engine/log.h"

namespace render {
namespace {

constexpr uint64_t kFnvBasis = 14695981039346656037ull;
constexpr char kMagic[8] = {'P', 'K', 'B', 'A', 'K', 'E', 'D', '1'};

// The GNU build id note of the program itself (the first object the loader lists).
int hashProgramBuildId(dl_phdr_info* info, size_t, void* out) {
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_NOTE) continue;
        const auto* at = reinterpret_cast<const uint8_t*>(info->dlpi_addr + segment.p_vaddr);
        const uint8_t* end = at + segment.p_memsz;
        while (at + sizeof(ElfW(Nhdr)) <= end) {
            const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
            const uint8_t* name = at + sizeof(ElfW(Nhdr));
            // Note names and descriptors are padded to four bytes, so a 5-byte name moves the
            // descriptor 8 bytes on.
            const uint8_t* desc = name + ((note->n_namesz + 3) & ~3u);
            if (desc + note->n_descsz > end) break;
            if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
                *static_cast<uint64_t*>(out) = hashBytes(desc, note->n_descsz, kFnvBasis);
                return 1;
            }
            at = desc + ((note->n_descsz + 3) & ~3u);
        }
    }
    // A non-zero result ends dl_iterate_phdr, so the shared libraries listed after the program are
    // never looked at and `out` stays 0 when no note matched.
    return 1;
}

}  // namespace

uint64_t buildIdentity() {
    static const uint64_t identity = [] {
        uint64_t id = 0;
        dl_iterate_phdr(hashProgramBuildId, &id);
        return id;
    }();
    return identity;
}

uint64_t hashBytes(const void* data, size_t size, uint64_t seed) {
    constexpr uint64_t kPrime = 1099511628211ull;
    const auto* bytes = static_cast<const uint8_t*>(data);
    uint64_t hash = seed;
    // Eight bytes a step: the atlases are megabytes, read at every start.
    size_t i = 0;
    // For 19 bytes this loop takes two words and the one below the last three bytes. The memcpy
    // allows `data` to have any alignment.
    for (; i + 8 <= size; i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * kPrime;
        // Multiplying only carries bits upwards; the shift brings the high ones back down.
        hash ^= hash >> 29;
    }
    for (; i < size; ++i) hash = (hash ^ bytes[i]) * kPrime;
    return hash;
}

std::optional<std::vector<uint8_t>> BakedCache::read(std::string_view name, uint64_t key) const {
    if (folder_.empty() || key == 0) return std::nullopt;
    std::ifstream in(folder_ / std::string(name), std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // The stream was opened at its end, so the position is the file size; a failed tellg gives -1,
    // which becomes 0.
    const auto fileSize = static_cast<uint64_t>(std::max<std::streamoff>(in.tellg(), 0));
    in.seekg(0);
    // The header and the trailing checksum around the bytes, read straight into their own buffer (the
    // atlases are megabytes: no second copy of them).
    char magic[8] = {};
    uint64_t storedKey = 0, size = 0, checksum = 0;
    auto get = [&in](void* to, size_t count) {
        return static_cast<bool>(in.read(static_cast<char*>(to), static_cast<std::streamsize>(count)));
    };
    // The key is compared before the payload is read, so an outdated file costs only its header. A
    // 100-byte payload needs a file of exactly 132 bytes.
    if (!get(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0 ||
        !get(&storedKey, sizeof storedKey) || storedKey != key || !get(&size, sizeof size) ||
        fileSize != sizeof magic + 3 * sizeof(uint64_t) + size)
        return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!get(bytes.data(), bytes.size()) || !get(&checksum, sizeof checksum) ||
        checksum != hashBytes(bytes.data(), bytes.size(), kFnvBasis))
        return std::nullopt;
    return bytes;
}

void BakedCache::write(std::string_view name, uint64_t key, const std::vector<uint8_t>& bytes) const {
    if (folder_.empty() || key == 0) return;
    ByteWriter file;
    file.put(kMagic);
    file.put(key);
    file.put(bytes);
    file.put(hashBytes(bytes.data(), bytes.size(), kFnvBasis));
    const std::filesystem::path target = folder_ / std::string(name);
    // The temporary file sits beside its target so that the rename stays within one file system,
    // and the process id keeps two running programs from writing to the same one.
    const std::filesystem::path temporary = target.string() + ".part" + std::to_string(getpid());
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    {
        // The inner scope closes the stream before the file is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.bytes().data()),
                  static_cast<std::streamsize>(file.bytes().size()));
        if (!out) error = std::make_error_code(std::errc::io_error);
    }
    if (!error) std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        engine::log("Cannot keep " + std::string(name) + " in " + folder_.string() +
                    "; it is made again at the next start");
    }
}

}  // namespace render
