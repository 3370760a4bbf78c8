#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace lanternfall {

/// The running components of one kind, in the order of their creation.
template <class T>
class RunningList {
public:
    void Set(T& item, bool present) {
        const auto place = After(item.Serial() - 1);
        if ((place != items_.end() && *place == &item) == present) return;
        if (present) {
            items_.insert(place, &item);
        } else {
            items_.erase(place);
        }
        ++changes_;
    }

    /// The visitor may add and remove items: it meets those added after its own, and none that was removed.
    template <class Visitor>
    void ForEach(Visitor visit) {
        for (std::size_t i = 0; i < items_.size();) {
            const std::uint64_t serial = items_[i]->Serial();
            const std::uint32_t changes = changes_;
            visit(*items_[i]);
            i = changes == changes_ ? i + 1 : After(serial) - items_.begin();
        }
    }

    /// For walks that change nothing.
    const std::vector<T*>& Items() const { return items_; }

private:
    auto After(std::uint64_t serial) {
        return std::partition_point(items_.begin(), items_.end(),
                                    [=](T* item) { return item->Serial() <= serial; });
    }

    std::vector<T*> items_;
    std::uint32_t changes_ = 0;
};

}  // namespace lanternfall
