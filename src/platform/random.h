#pragma once

#include <cstdint>
#include <iterator>

namespace lanternfall {

/// A small generator that gives the same numbers on every compiler and host.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state_(seed) {}

    std::uint32_t Next();
    /// From `low` up to but without `high`; `low` when the range is empty.
    int Range(int low, int high);
    float Range(float low, float high);

private:
    std::uint64_t state_;
};

/// The one generator of play, seeded by the engine.
namespace Random {

RandomSource& Source();
/// From `low` up to but without `high`.
inline int Range(int low, int high) { return Source().Range(low, high); }
inline float Range(float low, float high) { return Source().Range(low, high); }

/// A uniformly chosen element; an empty list gives a null one.
template <class List>
typename List::value_type Pick(const List& list) {
    if (std::empty(list)) return {};
    return list[Range(0, static_cast<int>(std::size(list)))];
}

}  // namespace Random

}  // namespace lanternfall
