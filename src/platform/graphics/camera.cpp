/*
 * Converts between world and screen through a camera's transform and lens settings. Both
 * directions measure from the middle of the screen, and a camera stands in the graphics system's
 * list, where `Main` looks, only from `OnEnable` to `OnDisable`.
 */
#include "platform/graphics/camera.h"

#include "platform/screen.h"
#include "platform/systems.h"

namespace lanternfall {

Camera* Camera::Main() {
    for (Camera* camera : Systems::Current().Graphics.Cameras.Items()) {
        if (camera->IsMain) return camera;
    }
    return nullptr;
}

Matrix4 Camera::ViewProjection() const {
    const Quaternion turn = GetTransform().Rotation().Inverse();
    // The inverse of the camera's placement: a point p goes to turn * (p - position), so the
    // offset is the turned, negated position.
    const Matrix4 view = Matrix4::Compose(turn * -GetTransform().Position(), turn);
    return (Orthographic ? Matrix4::Orthographic(OrthographicSize, Screen::Aspect(), NearPlane, FarPlane)
                         : Matrix4::Perspective(FieldOfView, Screen::Aspect(), NearPlane, FarPlane)) *
           view;
}

Ray Camera::ScreenPointToRay(Vector2 pixel) const {
    const Transform& eye = GetTransform();
    // Dividing both axes by half the height keeps pixels square: at 1280 by 720, pixel (1280, 360)
    // gives (1.78, 0).
    const Vector2 fromCenter = (pixel - Screen::Area().Center()) / Screen::Area().Center().y;
    const Vector3 across = eye.TransformDirection({fromCenter.x, fromCenter.y, 0});
    if (Orthographic) return {eye.Position() + across * OrthographicSize, eye.Forward()};
    return {eye.Position(),
            (eye.Forward() + across * std::tan(FieldOfView / 2 * kDegreesToRadians)).Normalized()};
}

Vector2 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector3 projected = ViewProjection().Project(point);
    return {(projected.x + 1) * Screen::Area().Center().x, (projected.y + 1) * Screen::Area().Center().y};
}

void Camera::OnEnable() { Systems::Current().Graphics.Cameras.Set(*this, true); }

void Camera::OnDisable() { Systems::Current().Graphics.Cameras.Set(*this, false); }

}  // namespace lanternfall
