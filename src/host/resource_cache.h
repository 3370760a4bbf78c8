#pragma once

#include <memory>
#include <unordered_map>

namespace lanternfall {

/// What the host has made from resources, each kept for as long as its resource lives.
template <class Source, class Made>
class ResourceCache {
public:
    /// On first use, the value is constructed from the resource.
    Made& Get(const std::shared_ptr<const Source>& source) {
        auto found = entries_.find(source.get());
        // A new resource may have the address of a dead one.
        if (found != entries_.end() && found->second.Owner.expired()) entries_.erase(found);
        return entries_.try_emplace(source.get(), source).first->second.Value;
    }
    void DropDead() {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.Owner.expired(); });
    }
    int Size() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        explicit Entry(const std::shared_ptr<const Source>& source) : Owner(source), Value(*source) {}

        std::weak_ptr<const Source> Owner;
        Made Value;
    };

    std::unordered_map<const Source*, Entry> entries_;
};

}  // namespace lanternfall
