#pragma once

#include <string>

namespace lanternfall {

class SceneObject;

/// Builds the canvas of a level: controls, health, money, the combo row and the panels, worked by `inputman`.
SceneObject& BuildGameOverlay();

/// An inactive note at the top of the overlay. Once switched on it replaces the note before it and goes away
/// by itself. `keyboardText` is shown instead on a computer.
SceneObject& BuildHintPanel(SceneObject& overlay, const std::string& text,
                            const std::string& keyboardText = {});

}  // namespace lanternfall
