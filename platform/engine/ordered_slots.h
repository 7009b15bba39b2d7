#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

/// Where an item sits in one OrderedSlots list: its index there, or kNotListed.
using ListSlot = uint32_t;
inline constexpr ListSlot kNotListed = std::numeric_limits<ListSlot>::max();

/// Items kept in the order of a key given when each is added (the order objects and components were made in),
/// each item holding its own index, so that adding at the end and removing anywhere take constant time: a
/// removed item leaves a hole that walks skip, and the holes are closed up once they are as many as the
/// items. `SlotOf` is a function returning the item's ListSlot for this list.
template <class T, ListSlot& (*SlotOf)(T&)>
class OrderedSlots {
public:
    size_t size() const { return entries_.size() + pending_.size() - holes_; }
    bool empty() const { return size() == 0; }
    bool contains(T& item) const { return SlotOf(item) != kNotListed; }

    /// Adds an item not in the list. In its place at once during a walk, so that the walk reaches it when it
    /// lies ahead; otherwise one that does not go last waits to be merged in before the next walk.
    void add(T& item, uint64_t key) {
        if (entries_.empty() || key > entries_.back().key) {
            place(item, key, entries_.size());
        } else if (walking_) {
            place(item, key, lowerBound(key));
        } else {
            SlotOf(item) = kPendingBit | static_cast<ListSlot>(pending_.size());
            pending_.push_back({key, &item});
        }
    }

    /// Removes an item in the list.
    void remove(T& item) {
        ListSlot& slot = SlotOf(item);
        (slot & kPendingBit ? pending_[slot & ~kPendingBit] : entries_[slot]).item = nullptr;
        slot = kNotListed;
        ++holes_;
        if (!walking_ && holes_ * 2 > entries_.size() + pending_.size()) rebuild();
    }

    /// Calls `step` for every item in key order, among them those added during the walk ahead of it and
    /// none removed before it reaches them. Walks do not nest.
    template <class Step>
    void walk(Step step) {
        if (!pending_.empty()) rebuild();
        walking_ = true;
        for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_) {
            // Items lie apart in memory: asking early for one a few places ahead keeps a long walk from
            // waiting on each.
            if (cursor_ + kPrefetchDistance < entries_.size())
                __builtin_prefetch(entries_[cursor_ + kPrefetchDistance].item, 0, 3);
            if (T* item = entries_[cursor_].item) step(item);
        }
        walking_ = false;
        if (holes_ * 2 > entries_.size()) rebuild();
    }

    /// The same, for the items with keys from `first` on and below `end`.
    template <class Step>
    void walkKeys(uint64_t first, uint64_t end, Step step) {
        if (!pending_.empty()) rebuild();
        walking_ = true;
        for (cursor_ = lowerBound(first); cursor_ < entries_.size() && entries_[cursor_].key < end; ++cursor_)
            if (T* item = entries_[cursor_].item) step(item);
        walking_ = false;
        if (holes_ * 2 > entries_.size()) rebuild();
    }

    /// Every item in key order, for reading (lists that only ever grow at the end).
    class Items {
    public:
        struct Iterator {
            const OrderedSlots* list;
            size_t index;
            T* operator*() const { return list->entries_[index].item; }
            Iterator& operator++() {
                index = list->nextFilled(index + 1);
                return *this;
            }
            bool operator!=(const Iterator& other) const { return index != other.index; }
        };
        Iterator begin() const { return {list_, list_->nextFilled(0)}; }
        Iterator end() const { return {list_, list_->entries_.size()}; }
        explicit Items(const OrderedSlots* list) : list_(list) {}

    private:
        const OrderedSlots* list_;
    };
    Items items() const { return Items(this); }

private:
    static constexpr ListSlot kPendingBit = ListSlot(1) << 31;
    struct Entry {
        uint64_t key;
        T* item;
    };

    size_t lowerBound(uint64_t key) const {
        auto at = std::lower_bound(entries_.begin(), entries_.end(), key,
                                   [](const Entry& e, uint64_t k) { return e.key < k; });
        return static_cast<size_t>(at - entries_.begin());
    }
    static constexpr size_t kPrefetchDistance = 64;

    size_t nextFilled(size_t index) const {
        while (index < entries_.size() && !entries_[index].item) ++index;
        return index;
    }

    void place(T& item, uint64_t key, size_t at) {
        entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), Entry{key, &item});
        for (size_t i = at; i < entries_.size(); ++i)
            if (entries_[i].item) SlotOf(*entries_[i].item) = static_cast<ListSlot>(i);
        // The entry the walk stands on moved up by one.
        if (walking_ && at <= cursor_) ++cursor_;
    }

    // Closes the holes and merges the waiting items in.
    void rebuild() {
        std::vector<Entry> merged;
        merged.reserve(size());
        std::sort(pending_.begin(), pending_.end(),
                  [](const Entry& a, const Entry& b) { return a.key < b.key; });
        auto next = pending_.begin();
        auto keep = [&](const Entry& e) {
            if (!e.item) return;
            SlotOf(*e.item) = static_cast<ListSlot>(merged.size());
            merged.push_back(e);
        };
        for (const Entry& e : entries_) {
            for (; next != pending_.end() && next->key < e.key; ++next) keep(*next);
            keep(e);
        }
        for (; next != pending_.end(); ++next) keep(*next);
        entries_.swap(merged);
        pending_.clear();
        holes_ = 0;
    }

    std::vector<Entry> entries_;
    // Added out of order outside a walk; merged in before the next one.
    std::vector<Entry> pending_;
    size_t holes_ = 0;
    size_t cursor_ = 0;
    bool walking_ = false;
};

}  // namespace engine
