#pragma once

#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace game {

/// A set that is walked, and so saved, in the order in which its items were added.
template <class T>
class OrderedSet {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    bool Contains(const T& item) const { return _index.contains(item); }

    /// These return whether the set changed.
    bool Add(const T& item) {
        const bool isNew = _index.insert(item).second;
        if (isNew) {
            _items.push_back(item);
        }
        return isNew;
    }
    bool Remove(const T& item) { return _index.erase(item) > 0 && std::erase(_items, item) > 0; }

    // What loops and `CommonData` ask of a collection.
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    void insert(const_iterator /*end*/, const T& item) { Add(item); }

private:
    std::vector<T> _items;
    std::unordered_set<T> _index;
};

/// A dictionary that is walked, and so saved, in the order in which its keys were added.
template <class Key, class Value>
class OrderedDictionary {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    bool Contains(const Key& key) const { return _positions.contains(key); }

    Value Get(const Key& key, Value fallback = {}) const {
        const auto found = _positions.find(key);
        return found == _positions.end() ? std::move(fallback) : _entries[found->second].second;
    }

    /// A key that is there keeps its place.
    void Set(const Key& key, Value value) {
        _entries[emplace(key, Value()).first - begin()].second = std::move(value);
    }

    /// Returns whether the key was there.
    bool Remove(const Key& key) {
        const auto removed = _positions.extract(key);
        if (!removed) {
            return false;
        }
        _entries.erase(begin() + removed.mapped());
        for (std::size_t position = removed.mapped(); position < size(); ++position) {
            _positions[_entries[position].first] = position;
        }
        return true;
    }

    // What loops and `CommonData` ask of a collection.
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    std::pair<const_iterator, bool> emplace(Key key, Value value) {
        const auto [position, isNew] = _positions.emplace(key, size());
        if (isNew) {
            _entries.emplace_back(std::move(key), std::move(value));
        }
        return {begin() + position->second, isNew};
    }

private:
    std::vector<value_type> _entries;
    std::unordered_map<Key, std::size_t> _positions;
};

}  // namespace game
