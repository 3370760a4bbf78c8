#pragma once

#include <array>

#include "platform/clock.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

/// A camera height that drifts with how close the danger is. The follow camera does not read it.
class CameraTargetAttributes : public Behaviour {
public:
    enum class E_HeightType { E_CALM, E_ENEMIES_ARE_FAR, E_ENEMIES_ARE_NEAR };

    E_HeightType HeightType = E_HeightType::E_CALM;
    std::array<float, 3> HeightOffset{11, 9, 7};
    float CurrentHeightOffset = 0;
    float HieghtSpeed = 1;
    float DistanceModifier = 1;
    float VelocityLookAhead = 0.15f;
    Vector2 MaxLookAhead{3, 3};

    void ReSpawn(const Transform& /*spawn*/) {
        HeightType = E_HeightType::E_CALM;
        CurrentHeightOffset = WantedHeight();
    }
    void Update() override {
        CurrentHeightOffset = MoveTowards(CurrentHeightOffset, WantedHeight(), HieghtSpeed * Time::Delta());
    }

private:
    float WantedHeight() const { return HeightOffset[static_cast<std::size_t>(HeightType)]; }
};

}  // namespace lanternfall
