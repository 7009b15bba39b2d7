#include "platform/engine/block_pool.h"

#include <algorithm>
#include <memory>
#include <new>

namespace engine {

void* BlockPool::allocate(std::size_t size) {
    if (size == 0 || size > kLargestPooled) return ::operator new(std::max<std::size_t>(size, 1));
    SizeClass& sizeClass = classes_[classOf(size)];
    const std::size_t blockBytes = (classOf(size) + 1) * kGrain;
    void* block;
    if (!sizeClass.released.empty()) {
        block = sizeClass.released.back();
        sizeClass.released.pop_back();
    } else {
        if (sizeClass.next == sizeClass.end) addChunk(sizeClass, blockBytes);
        block = sizeClass.next;
        sizeClass.next += blockBytes;
    }
    return block;
}

void BlockPool::release(void* block, std::size_t size) {
    if (!block) return;
    if (size == 0 || size > kLargestPooled) return ::operator delete(block);
    classes_[classOf(size)].released.push_back(block);
}

// Chunks grow with the number of blocks of their size, so a size used a few times keeps little memory.
void BlockPool::addChunk(SizeClass& sizeClass, std::size_t blockBytes) {
    const std::size_t bytes = std::max(sizeClass.chunkBytes / blockBytes, std::size_t(1)) * blockBytes;
    chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(bytes));
    sizeClass.next = chunks_.back().get();
    sizeClass.end = sizeClass.next + bytes;
    sizeClass.chunkBytes = std::min(sizeClass.chunkBytes * 2, kLargestChunk);
}

BlockPool& componentBlocks() {
    // Never destroyed, so that a component that goes while the program's statics end still has its pool.
    static BlockPool* pool = new BlockPool();
    return *pool;
}

}  // namespace engine
