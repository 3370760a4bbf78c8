#pragma once

#include "platform/graphics/atmosphere.h"
#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace lanternfall {

/// Looks along its transform's forward axis and fills the whole screen.
class Camera : public Component {
public:
    enum class ClearMode { Background, DepthOnly };

    /// The first running camera with `IsMain`, or null.
    static Camera* Main();

    bool IsMain = false;
    /// Cameras draw in rising order of depth.
    float Depth = 0;
    ClearMode Clear = ClearMode::Background;
    Color Background = Color::Black();
    struct Atmosphere Atmosphere;
    LayerMask CullingMask = kAllLayers;

    /// Vertical, in degrees.
    float FieldOfView = 60;
    bool Orthographic = false;
    /// Half the height that an orthographic camera sees.
    float OrthographicSize = 5;
    float NearPlane = 0.3f;
    float FarPlane = 100;

    Matrix4 ViewProjection() const;
    /// Pixels count from the lower left.
    Ray ScreenPointToRay(Vector2 pixel) const;
    Vector2 WorldToScreenPoint(Vector3 point) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lanternfall
