#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace lanternfall {

/// The base of objects that a `HandedOut` list can find without a search.
class Pooled {
    template <class T>
    friend class HandedOut;

    std::size_t place_ = 0;
};

/// Owns the objects that a pool has handed out, in no particular order. Both ways take constant time.
template <class T>
class HandedOut {
public:
    T* Add(std::unique_ptr<T> item) {
        item->place_ = items_.size();
        return items_.emplace_back(std::move(item)).get();
    }

    /// Null for an object that is not in the list, so that returning one twice cannot give it two users.
    std::unique_ptr<T> Remove(const T* item) {
        if (!item || item->place_ >= items_.size() || items_[item->place_].get() != item) return nullptr;
        items_.back()->place_ = item->place_;
        std::swap(items_[item->place_], items_.back());
        std::unique_ptr<T> removed = std::move(items_.back());
        items_.pop_back();
        return removed;
    }

    const std::vector<std::unique_ptr<T>>& Items() const { return items_; }

private:
    std::vector<std::unique_ptr<T>> items_;
};

}  // namespace lanternfall
