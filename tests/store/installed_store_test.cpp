/*
 * Checks that prefs() serves a fallback store without a file until another is installed, and that
 * install(nullptr) brings back that same fallback rather than a new one.
 */
#include <gtest/gtest.h>

#include "platform/store/preference_store.h"

namespace {

TEST(InstalledStoreTest, InstalledStoreServesPrefsUntilRemoved) {
    store::PreferenceStore& fallback = store::prefs();
    EXPECT_TRUE(fallback.file().empty());
    fallback.setInt("Mode", 2);
    EXPECT_EQ(store::prefs().getInt("Mode"), 2);

    auto mine = store::PreferenceStore::inMemory();
    store::install(mine.get());
    EXPECT_EQ(&store::prefs(), mine.get());
    EXPECT_EQ(store::prefs().getInt("Mode"), 0);

    store::install(nullptr);
    EXPECT_EQ(&store::prefs(), &fallback);
}

}  // namespace
