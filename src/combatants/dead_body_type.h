#pragma once

namespace lanternfall {

/// The cut that a critical hit leaves.
enum class E_DeadBodyType { None = -1, Legs, Beheaded, HalfBody, SliceFrontBack, SliceLeftRight, Max };

}  // namespace lanternfall
