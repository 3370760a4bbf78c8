#pragma once

namespace lanternfall {

class Camera;

/// The living scene behind the main menu, and the camera's slow drift around it.
void BuildMenuBackdrop(Camera& camera);

}  // namespace lanternfall
