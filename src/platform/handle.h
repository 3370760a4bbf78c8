#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace lanternfall {

/// The base of everything that a `Handle` can point at.
class Tracked {
public:
    Tracked();
    ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

private:
    template <class T>
    friend class Handle;

    /// A slot's generation goes up when its occupant dies, which voids every handle taken before.
    static inline std::uint32_t* generations_ = nullptr;
    std::uint32_t slot_;
};

/// A pointer that reads as null once its target is gone. `T` may be incomplete except where one is assigned.
template <class T>
class Handle {
public:
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target) {
        if (!target) return;
        slot_ = static_cast<const Tracked*>(target)->slot_;
        generation_ = Tracked::generations_[slot_];
    }

    T* Get() const { return target_ && Tracked::generations_[slot_] == generation_ ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    T* target_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace lanternfall
