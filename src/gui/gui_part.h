#pragma once

#include <vector>

#include "gui/sprites/sprite_ui.h"

namespace lanternfall {

class GuiManager;

/// The base of the pieces that the `GuiManager` owns. They draw on its batch and run their routines on it.
class GuiPart {
public:
    class GuiManager* GuiManager = nullptr;
    SpriteUI* DefaultSpriteUI = nullptr;

protected:
    void Attach(class GuiManager& manager);
    void Run(Routine routine, std::string_view name = {}) const;
    // Null sprites are skipped.
    void ShowSprites(const std::vector<Sprite*>& sprites) const;
    void HideSprites(const std::vector<Sprite*>& sprites) const;
};

}  // namespace lanternfall
