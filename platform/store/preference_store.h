#pragma once

// Stand-in with the preference store's interface, kept in memory, until the SQLite-backed store is merged.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace store {

/// Typed key-value preferences; a missing key or one of another type reads as that type's zero.
class PreferenceStore {
public:
    /// A store that lives in memory only.
    static std::unique_ptr<PreferenceStore> inMemory() { return std::make_unique<PreferenceStore>(); }

    int32_t getInt(std::string_view key) const { return read<int32_t>(key); }
    float getFloat(std::string_view key) const { return read<float>(key); }
    std::string getString(std::string_view key) const { return read<std::string>(key); }
    void setInt(std::string_view key, int32_t value) { values_[std::string(key)] = value; }
    void setFloat(std::string_view key, float value) { values_[std::string(key)] = value; }
    void setString(std::string_view key, std::string_view value) {
        values_[std::string(key)] = std::string(value);
    }
    bool hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

private:
    template <class V>
    V read(std::string_view key) const {
        auto it = values_.find(key);
        if (it == values_.end()) return V{};
        const V* value = std::get_if<V>(&it->second);
        return value ? *value : V{};
    }
    std::map<std::string, std::variant<int32_t, float, std::string>, std::less<>> values_;
};

namespace detail {
inline PreferenceStore*& installedStore() {
    static PreferenceStore* installed = nullptr;
    return installed;
}
}  // namespace detail

/// Installs `store` as the one prefs() returns (null removes it); the caller keeps it alive.
inline void install(PreferenceStore* store) {
    detail::installedStore() = store;
}

/// The installed store; an in-memory one is used if none was installed.
inline PreferenceStore& prefs() {
    static PreferenceStore fallback;
    PreferenceStore* installed = detail::installedStore();
    return installed ? *installed : fallback;
}

}  // namespace store
