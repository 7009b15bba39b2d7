/*
 * Checks that the cache returns bytes only for the name and key they were written under, and
 * returns nothing for a damaged entry or an unusable folder. Each test gets its own temporary
 * folder, so it starts with an empty cache. The last test runs the sprite and font atlases through
 * the cache and compares them with ones made without it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/log.h"
#include "platform/render/baked_cache.h"
#include "platform/render/font_atlas.h"
#include "platform/render/sprite_atlas.h"
#include "tests/testkit/temp_dir.h"

namespace {

// Holds a zero and a value above 127, so the entry must be kept as raw bytes and not as text.
const std::vector<uint8_t> kBytes{1, 2, 3, 250, 0, 7};

class BakedCacheTest : public ::testing::Test {
protected:
    // Declared before the cache because the cache's path is built from it.
    testkit::TempDir dir;
    render::BakedCache cache{dir / "cache"};
};

TEST_F(BakedCacheTest, GivesBackWhatWasKeptForTheSameKeyOnly) {
    EXPECT_FALSE(cache.read("thing", 42)) << "nothing kept yet";
    cache.write("thing", 42, kBytes);
    EXPECT_EQ(cache.read("thing", 42), kBytes);
    EXPECT_FALSE(cache.read("thing", 43)) << "made for another build or other inputs";
    EXPECT_FALSE(cache.read("other", 42));
    cache.write("thing", 43, {9});
    EXPECT_EQ(cache.read("thing", 43), std::vector<uint8_t>{9}) << "a new key replaces the old entry";
    EXPECT_FALSE(render::BakedCache().read("thing", 43)) << "a cache without a folder keeps nothing";
}

TEST_F(BakedCacheTest, ADamagedFileReadsAsNothing) {
    cache.write("thing", 42, kBytes);
    const auto path = dir / "cache" / "thing";
    const auto size = std::filesystem::file_size(path);
    // Loses the last byte, then half the file, then all but three bytes, then everything.
    for (auto cut : {size - 1, size / 2, decltype(size){3}, decltype(size){0}}) {
        // The pass before has cut the file, so each cut starts from a whole entry.
        cache.write("thing", 42, kBytes);
        std::filesystem::resize_file(path, cut);
        EXPECT_FALSE(cache.read("thing", 42)) << "cut to " << cut << " bytes";
    }
    cache.write("thing", 42, kBytes);
    {
        // Opening for both reading and writing keeps the contents; writing alone would empty the
        // file. The stream closes at the end of the block, so the byte is on disk before the read.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // Only the tenth byte from the end changes and the length stays the same, so the size
        // cannot give the damage away.
        file.seekp(static_cast<std::streamoff>(size) - 10);
        file.put('\x55');
    }
    EXPECT_FALSE(cache.read("thing", 42)) << "a changed byte fails the checksum";
}

TEST_F(BakedCacheTest, AFolderThatCannotBeWrittenIsLoggedAndKeepsNothing) {
    // A plain file now stands where the cache folder would have to be.
    std::ofstream(dir / "file") << "not a folder";
    render::BakedCache blocked(dir / "file");
    engine::ScopedLogCapture log;
    blocked.write("thing", 42, kBytes);
    EXPECT_FALSE(blocked.read("thing", 42));
    // One line covers both calls: the failed write is reported and the read adds nothing.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("Cannot keep thing"), std::string::npos) << log.lines()[0];
}

TEST_F(BakedCacheTest, AtlasesReadFromTheCacheMatchTheBakedOnes) {
    ASSERT_NE(render::buildIdentity(), 0u) << "the program carries a build id";
    const render::SpriteAtlas baked;
    // Order matters: the first atlas finds an empty cache and fills it, and the second can then
    // read what was kept.
    const render::SpriteAtlas first(cache), kept(cache);
    EXPECT_EQ(first.pixels(), baked.pixels());
    EXPECT_EQ(kept.pixels(), baked.pixels());
    EXPECT_TRUE(std::filesystem::exists(dir / "cache" / "sprites.atlas"));

    std::unique_ptr<render::FontAtlas> bakedFont = render::FontAtlas::load();
    ASSERT_TRUE(bakedFont) << "DejaVu Sans is installed";
    // Called only to fill the cache, so the result is dropped.
    render::FontAtlas::load(cache);
    std::unique_ptr<render::FontAtlas> keptFont = render::FontAtlas::load(cache);
    ASSERT_TRUE(keptFont);
    EXPECT_EQ(keptFont->pixels(), bakedFont->pixels());
    EXPECT_EQ(keptFont->lineHeight(), bakedFont->lineHeight());
    for (char32_t c : {U'A', U'g', U'\u00e9', U'\u263a'}) {
        for (bool bold : {false, true}) {
            const auto& a = keptFont->glyph(c, bold);
            const auto& b = bakedFont->glyph(c, bold);
            EXPECT_EQ(a.advance, b.advance);
            EXPECT_EQ(a.size, b.size);
            EXPECT_EQ(a.cell.u0, b.cell.u0);
            EXPECT_EQ(a.cell.v1, b.cell.v1);
        }
    }
}

}  // namespace
