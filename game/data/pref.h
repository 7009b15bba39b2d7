#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/rules/saturation.h"
#include "platform/store/preference_store.h"

namespace game {

/// One key of the preference store with its C++ type, what a read of the absent key gives and what the
/// first-run block writes (none when it writes nothing). Integers, flags and enums are stored as ints,
/// floats as floats, strings as strings.
template <class T>
class Pref {
public:
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_enum_v<T> ||
                      std::is_same_v<T, float> || std::is_same_v<T, std::string>,
                  "a preference is an int, a flag, an enum stored as an int, a float or a string");

    Pref(std::string key, T missing = T{}, std::optional<T> firstRun = std::nullopt)
        : key_(std::move(key)), missing_(std::move(missing)), firstRun_(std::move(firstRun)) {}

    /// The key as the store spells it.
    const std::string& key() const { return key_; }
    operator std::string_view() const { return key_; }
    const T& missing() const { return missing_; }
    const std::optional<T>& firstRun() const { return firstRun_; }
    /// A family member's key; it keeps the first-run value only when asked to.
    void rename(std::string key, bool keepFirstRun) {
        key_ = std::move(key);
        if (!keepFirstRun) firstRun_.reset();
    }

private:
    std::string key_;
    T missing_;
    std::optional<T> firstRun_;
};

/// A flag stored as an int: the value `yes` means true, anything else false ("BusBuy" 1, "Car" + n 3).
template <>
class Pref<bool> {
public:
    Pref(std::string key, int32_t yes = 1, std::optional<bool> firstRun = std::nullopt)
        : key_(std::move(key)), yes_(yes), firstRun_(firstRun) {}

    const std::string& key() const { return key_; }
    operator std::string_view() const { return key_; }
    bool missing() const { return false; }
    const std::optional<bool>& firstRun() const { return firstRun_; }
    /// The stored int that reads as true.
    int32_t yes() const { return yes_; }
    void rename(std::string key, bool keepFirstRun) {
        key_ = std::move(key);
        if (!keepFirstRun) firstRun_.reset();
    }

private:
    std::string key_;
    int32_t yes_;
    std::optional<bool> firstRun_;
};

/// Keys made of a fixed prefix and the decimal digits of an index ("Car0", "Level12"), all alike but for
/// the first-run value, which only index 0 may have.
template <class T>
class PrefFamily {
public:
    /// `first` has the prefix as its key and what the first-run block writes under index 0, if anything.
    explicit PrefFamily(Pref<T> first) : first_(std::move(first)) {}

    Pref<T> operator()(int index) const {
        Pref<T> pref = first_;
        pref.rename(first_.key() + std::to_string(index), index == 0);
        return pref;
    }

private:
    Pref<T> first_;
};

/// Typed reads and writes over the preference store; every write is committed before it returns.
class Preferences {
public:
    explicit Preferences(store::PreferenceStore& store) : store_(&store) {}

    template <class T>
    T get(const Pref<T>& pref) const;
    template <class T>
    void set(const Pref<T>& pref, const std::type_identity_t<T>& value) const;
    /// get + amount, written back; a number is held at its type's limits instead of wrapping.
    template <class T>
    T add(const Pref<T>& pref, std::type_identity_t<T> amount) const {
        const T sum = rules::saturatingAdd(get(pref), amount);
        set(pref, sum);
        return sum;
    }
    /// True once the key has been written, whatever its value.
    bool has(std::string_view key) const { return store_->hasKey(key); }
    /// Writes the pref's first-run value.
    template <class T>
    void writeFirstRun(const Pref<T>& pref) const {
        if (pref.firstRun()) set(pref, *pref.firstRun());
    }

private:
    store::PreferenceStore* store_;
};

template <class T>
T Preferences::get(const Pref<T>& pref) const {
    if constexpr (std::is_same_v<T, bool>) {
        return store_->getInt(pref.key()) == pref.yes();
    } else {
        // The store reads an absent key as zero; only a pref whose missing value is not zero looks first.
        if (pref.missing() != T{} && !store_->hasKey(pref.key())) return pref.missing();
        if constexpr (std::is_same_v<T, float>)
            return store_->getFloat(pref.key());
        else if constexpr (std::is_same_v<T, std::string>)
            return store_->getString(pref.key());
        else
            return static_cast<T>(store_->getInt(pref.key()));
    }
}

template <class T>
void Preferences::set(const Pref<T>& pref, const std::type_identity_t<T>& value) const {
    if constexpr (std::is_same_v<T, bool>)
        store_->setInt(pref.key(), value ? pref.yes() : 0);
    else if constexpr (std::is_same_v<T, float>)
        store_->setFloat(pref.key(), value);
    else if constexpr (std::is_same_v<T, std::string>)
        store_->setString(pref.key(), value);
    else
        store_->setInt(pref.key(), static_cast<int32_t>(value));
}

}  // namespace game
