#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/engine/block_pool.h"
#include "tests/testkit/engine_fixture.h"

namespace {

using engine::BlockPool;
using engine::Component;
using engine::GameObject;

struct Block {
    unsigned char* bytes;
    size_t size;
    unsigned char fill;
};

bool holdsItsFill(const Block& block) {
    return std::all_of(block.bytes, block.bytes + block.size,
                       [&](unsigned char b) { return b == block.fill; });
}

// Sizes at, below and above the grain, the largest pooled size and past it.
const size_t kSizes[] = {1,   15, 16, 17, 80, 100, BlockPool::kLargestPooled, BlockPool::kLargestPooled + 1,
                         5000};

// Blocks of every size, made and released out of order and made again, are aligned and never share a byte.
TEST(BlockPool, BlocksOfEverySizeAreAlignedAndKeepTheirOwnBytesThroughReuse) {
    BlockPool pool;
    std::vector<Block> live;
    unsigned char fill = 0;
    auto make = [&](size_t size) {
        auto* bytes = static_cast<unsigned char*>(pool.allocate(size));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % BlockPool::kGrain, 0u) << "size " << size;
        std::memset(bytes, ++fill, size);
        live.push_back({bytes, size, fill});
    };
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 300; ++i) make(kSizes[i % std::size(kSizes)]);
        // Every third block goes back; the next round takes those places again.
        for (size_t i = live.size(); i-- > 0;)
            if (i % 3 == static_cast<size_t>(round)) {
                pool.release(live[i].bytes, live[i].size);
                live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
            }
    }
    for (const Block& block : live)
        EXPECT_TRUE(holdsItsFill(block)) << "a block of " << block.size << " bytes";
    for (const Block& block : live) pool.release(block.bytes, block.size);
}

TEST(BlockPool, AReleasedBlockIsTheNextOneGivenOutForItsSize) {
    BlockPool pool;
    for (size_t size : {size_t(1), size_t(48), BlockPool::kLargestPooled}) {
        void* first = pool.allocate(size);
        void* other = pool.allocate(size);
        pool.release(first, size);
        void* again = pool.allocate(size);
        EXPECT_EQ(again, first) << "size " << size;
        pool.release(again, size);
        pool.release(other, size);
    }
}

// What makes a walk over many components of one type read memory in order.
TEST(BlockPool, BlocksOfOneSizeMadeOneAfterAnotherLieSideBySide) {
    BlockPool pool;
    std::vector<char*> blocks;
    for (int i = 0; i < 5000; ++i) {
        blocks.push_back(static_cast<char*>(pool.allocate(80)));
        pool.release(pool.allocate(200), 200);  // other sizes in between change nothing
    }
    int apart = 0;
    for (size_t i = 1; i < blocks.size(); ++i)
        if (blocks[i] != blocks[i - 1] + 80) ++apart;
    // Only where a new chunk begins; chunks grow, so there are few.
    EXPECT_LE(apart, 12);
    for (char* block : blocks) pool.release(block, 80);
}

/// Of a size no other component here has, so that its blocks are its own.
struct Spinner : Component {
    void update() override { angle += 1.0f; }
    float angle = 0.0f;
    unsigned char unusual[613] = {};
};
/// Past the largest pooled size: from the ordinary heap, and back to it.
struct Big : Component {
    unsigned char bytes[2 * BlockPool::kLargestPooled] = {};
};

class ComponentPoolTest : public testkit::EngineTest {};

// A frame's walk over a crowd of one type reads memory in order; a destroyed component goes back to the pool
// with the size of its own type, though deleted through its base.
TEST_F(ComponentPoolTest, ComponentsOfOneTypeLieSideBySideAndTheNextOfTheTypeTakesADestroyedOnesPlace) {
    if (!engine::kComponentsPooled) GTEST_SKIP() << "each component is a heap block of its own in this build";
    std::vector<GameObject*> objects;
    std::vector<std::uintptr_t> spinners;
    for (int i = 0; i < 500; ++i) {
        objects.push_back(GameObject::create("spinner"));
        spinners.push_back(reinterpret_cast<std::uintptr_t>(objects.back()->addComponent<Spinner>()));
        objects.back()->addComponent<Big>();
    }
    const size_t stride = (sizeof(Spinner) + BlockPool::kGrain - 1) / BlockPool::kGrain * BlockPool::kGrain;
    std::vector<std::uintptr_t> placed = spinners;
    std::sort(placed.begin(), placed.end());
    int apart = 0;
    for (size_t i = 1; i < placed.size(); ++i)
        if (placed[i] != placed[i - 1] + stride) ++apart;
    EXPECT_LE(apart, 8) << "only where a new chunk begins";

    stepFrames(1);
    engine.destroy(objects[250]);
    stepFrames(1);
    GameObject* next = GameObject::create("next");
    next->addComponent<Big>();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(next->addComponent<Spinner>()), spinners[250]);
}

}  // namespace
