#pragma once

#include <optional>

#include "core/fighter_enums.h"
#include "gui/gui_numbers.h"
#include "gui/gui_part.h"

namespace lanternfall {

/// The head-up display: health bar, hit counter, saving indicator, blood on the screen and the row of combo
/// marks. While it is off it ignores health, hits, money and blood.
class GuiHud : public GuiPart {
public:
    /// The blood quads; each is in exactly one of the lists.
    struct BloodEffectsUI {
        /// The atlas has a fourth picture, which is never chosen.
        static constexpr int MaxBloodTypes = 3;

        std::vector<Sprite*> GuiSprites;
        std::vector<Sprite*> GuiSpritesInUse;
    };

    std::vector<Sprite*> SpriteComboProgress;
    Sprite* SpriteHealthBackground = nullptr;
    Sprite* SpriteHealth = nullptr;
    Sprite* SpriteHealthBar = nullptr;
    Sprite* SpriteComboMessage = nullptr;
    GuiNumbers SpriteHitNumbers;
    /// The arena has none.
    std::optional<GuiNumbers> SpriteMoneyNumbers;
    BloodEffectsUI BloodSplashes;
    bool On = false;
    /// The hit counter stands still meanwhile.
    bool ComboMessageOn = false;
    int HardwareIndex = 0;

    void Start(class GuiManager& manager);
    void Update() {}
    void Show();
    void Hide();
    void Reset();

    void SetHealthPercent(float currentHealth, float maxHealth);
    void SetHitsCount(int hits, bool blink);
    void SetMoney(int old, int experience);
    void ShowComboProgress(const std::vector<E_AttackType>& comboProgress);
    void ShowComboMessage(int /*ComboIndex*/) {}
    void ShowBloodSplash();
    void ShowSaveProgress() { Run(_ShowSaving()); }

    /// Swells the sprite and lets it shrink back `count` times, each time a little less. A pulse lasts 2 /
    /// speed.
    Routine BlinkSprite(Sprite* s, float scale, float speed, int count, float decreaseScale, float basewidth,
                        float baseHeight);
    /// The same in place of the hit counter, fading as it shrinks.
    Routine BlinkComboMessage(Sprite* s, float scale, float speed, int count, float decreaseScale,
                              float basewidth, float baseHeight);
    /// Counts up over that time; a fall shows at once.
    Routine ShowNumbers(GuiNumbers& numbers, int from, int to, float time);
    Routine ShowBlood(Vector2 pos, int type);
    Routine _ShowSaving();

private:
    void ShowHitDigit(Sprite* sprite, int digit, bool blink);
    void FadeHitDigitsOut();
    void FreeBlood(Sprite* splash);
    void HideNotices();
};

}  // namespace lanternfall
