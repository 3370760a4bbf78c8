/*
 * Gives a GUI piece its manager and batch, then passes its routines and sprite changes on to them.
 */
#include "gui/gui_part.h"

#include "gui/gui_manager.h"

namespace lanternfall {

void GuiPart::Attach(class GuiManager& manager) {
    GuiManager = &manager;
    // The pointer is copied here, so the manager must have its batch before it attaches a piece.
    DefaultSpriteUI = manager.DefaultSpriteUI;
}

void GuiPart::Run(Routine routine, std::string_view name) const {
    GuiManager->StartRoutine(std::move(routine), name);
}

void GuiPart::ShowSprites(const std::vector<Sprite*>& sprites) const {
    for (Sprite* sprite : sprites) DefaultSpriteUI->ShowSprite(sprite);
}

void GuiPart::HideSprites(const std::vector<Sprite*>& sprites) const {
    for (Sprite* sprite : sprites) DefaultSpriteUI->HideSprite(sprite);
}

}  // namespace lanternfall
