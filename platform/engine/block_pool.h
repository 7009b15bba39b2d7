#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

/// Memory in blocks of a few sizes, each size cut from chunks of its own: blocks of one size asked for one
/// after another lie side by side, so a walk over many of them reads memory in order instead of hopping over
/// the heap. A released block is the next one given out for its size; sizes past the largest class come from
/// the ordinary heap. The chunks stay with the pool for reuse until it ends. For one thread at a time.
class BlockPool {
public:
    /// Every block is aligned to this, and block sizes are rounded up to it.
    static constexpr std::size_t kGrain = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    static constexpr std::size_t kLargestPooled = 1024;

    BlockPool() = default;
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    void* allocate(std::size_t size);
    /// Takes back a block from `allocate` with the same size.
    void release(void* block, std::size_t size);

private:
    static constexpr std::size_t kFirstChunk = 4 * 1024;
    static constexpr std::size_t kLargestChunk = 256 * 1024;
    struct SizeClass {
        std::vector<void*> released;
        std::byte* next = nullptr;
        std::byte* end = nullptr;
        std::size_t chunkBytes = kFirstChunk;
    };
    static std::size_t classOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }
    void addChunk(SizeClass& sizeClass, std::size_t blockBytes);

    std::array<SizeClass, kLargestPooled / kGrain> classes_;
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
};

/// The pool components are made in, for as long as the program runs.
BlockPool& componentBlocks();

/// Whether components are made in componentBlocks(). Not under AddressSanitizer: there each component is a
/// heap block of its own, so that the sanitizer's guard bytes and its delay before reusing memory catch a
/// component read past its end or after it was destroyed.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kComponentsPooled = false;
#else
inline constexpr bool kComponentsPooled = true;
#endif

}  // namespace engine
