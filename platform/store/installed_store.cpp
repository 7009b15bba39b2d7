/*
 * Hands callers the store last installed, or one shared in-memory fallback, built on first need,
 * while none is.
 */
#include "platform/store/preference_store.h"

namespace store {
namespace {
PreferenceStore* installed = nullptr;
}  // namespace

PreferenceStore& prefs() {
    if (installed) return *installed;
    static const std::unique_ptr<PreferenceStore> fallback = PreferenceStore::inMemory();
    return *fallback;
}

void install(PreferenceStore* store) {
    installed = store;
}

}  // namespace store
