#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game::saved {

/// One map of a `CommonData`: string keys, in the order in which they were added.
template <class Value>
class OrderedMap {
public:
    struct Entry {
        std::string key;
        Value value;
    };

    const std::vector<Entry>& Entries() const { return _entries; }
    void Reserve(std::size_t count) { _entries.reserve(count); }

    const Value* Find(std::string_view key) const {
        const std::uint32_t position = PositionOf(key);
        return position == kNowhere ? nullptr : &_entries[position].value;
    }

    /// A key that is there keeps its place. Returns whether it is new.
    bool Set(std::string key, Value value) {
        if (const std::uint32_t position = PositionOf(key); position != kNowhere) {
            _entries[position].value = std::move(value);
            return false;
        }
        _entries.push_back({std::move(key), std::move(value)});
        IndexLastEntry();
        return true;
    }

private:
    static constexpr std::uint32_t kNowhere = ~0u;
    /// Most maps are this small, and are quicker to search than to index.
    static constexpr std::size_t kMostUnindexed = 8;

    std::uint32_t PositionOf(std::string_view key) const {
        if (!_slots.empty()) {
            return _slots[SlotOf(key)];
        }
        const auto found = std::ranges::find(_entries, key, &Entry::key);
        return found == _entries.end() ? kNowhere : found - _entries.begin();
    }

    /// The key's slot, or the free one that it would take.
    std::size_t SlotOf(std::string_view key) const {
        const std::size_t mask = _slots.size() - 1;
        std::size_t slot = std::hash<std::string_view>()(key) & mask;
        while (_slots[slot] != kNowhere && _entries[_slots[slot]].key != key) {
            slot = (slot + 1) & mask;
        }
        return slot;
    }

    void IndexLastEntry() {
        if (_entries.size() <= kMostUnindexed) {
            return;
        }
        std::size_t first = _entries.size() - 1;
        if (_slots.size() < 2 * _entries.size()) {
            _slots.assign(std::bit_ceil(2 * _entries.capacity()), kNowhere);
            first = 0;
        }
        for (std::size_t position = first; position < _entries.size(); ++position) {
            _slots[SlotOf(_entries[position].key)] = position;
        }
    }

    std::vector<Entry> _entries;
    std::vector<std::uint32_t> _slots;  ///< A hash table of positions, at most half full.
};

}  // namespace game::saved
