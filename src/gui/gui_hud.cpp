/*
 * Keeps the sprites of the head-up display and plays their effects. `Start` creates them and
 * leaves the display off; `Show` and `Hide` flip `On`, which the setters for health, hits and
 * money and the blood effects test. Lasting effects are routines started with `Run`, so they go on
 * after the call that began them and may find the shared state changed after a wait. A combo
 * message holds the hit counter still through `ComboMessageOn` and refreshes it at the end. Blood
 * quads circulate between a free list and a list in use.
 */
#include "gui/gui_hud.h"

#include "core/mathfx.h"
#include "game/game.h"
#include "gui/fades.h"
#include "gui/gui_manager.h"
#include "gui/layout/hud_layout.h"
#include "overlay/achievements.h"
#include "overlay/inputman.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"

namespace lanternfall {
namespace {

constexpr float kBloodDepth = 7;
constexpr int kBloodPercentPerSlot = 25;
constexpr float kBloodFadeSeconds = 4;
constexpr float kDigitFadeSeconds = 0.2f;
constexpr int kMostHitsShown = 99;
constexpr int kMostMoneyShown = 99999;

struct HitAchievement {
    int Hits;
    int Index;
};
constexpr HitAchievement kHitAchievements[] = {{10, 11}, {50, 12}, {100, 13}};

/// The bar grows with the health that was bought.
float BarShare(E_HealthLevel level) {
    // Levels count from 1, hence the subtraction: level 2 reads kShares[1] and gets 0.75 of the
    // width. The effective level must lie from 1 to 3.
    constexpr float kShares[] = {0.5f, 0.75f, 1};
    return kShares[static_cast<int>(Effective(level)) - 1];
}

Routine Pulse(Sprite* s, Vector2 size, float scale, float speed, int count, float decreaseScale, bool fades) {
    for (int pulse = 0; pulse < count; ++pulse, scale -= decreaseScale) {
        // Progress 0 to 1 swells the sprite and 1 to 2 shrinks it, as the sine rises and falls
        // again. With scale 1.6, speed 6, four pulses and a decrease of 0.1 the peaks are 1.6,
        // 1.5, 1.4 and 1.3, and each pulse lasts a third of a second.
        for (float progress = 0; progress < 2;) {
            progress = std::min(progress + speed * Time::Delta(), 2.0f);
            const Vector2 swollen = Mathfx::Sinerp(size, size * scale, progress);
            s->SetSizeXY(swollen.x, swollen.y);
            // Opacity follows the shrinking half: 0.75 at progress 1.25, none at 2.
            if (fades && progress > 1) s->SetColor(Color::White(2 - progress));
            co_await WaitForEndOfFrame();
        }
    }
}

}  // namespace

void GuiHud::Start(class GuiManager& manager) {
    Attach(manager);
    SpriteUI& batch = *DefaultSpriteUI;
    SpriteHealthBackground = batch.AddElement(GuiHealthBar::BArea(), GuiHealthBar::BCell);
    SpriteHealthBar = batch.AddElement(GuiHealthBar::HBArea(), GuiHealthBar::HBCell);
    SpriteHealth = batch.AddElement(GuiHealthBar::HArea(), GuiHealthBar::HCell);
    // Two digits, to match kMostHitsShown.
    SpriteHitNumbers = GuiNumbers(batch, GuiHitNumbers::Instance().Cell(), GuiHitNumbers::Instance().Area(), 2);
    SpriteComboMessage = batch.AddElement(GuiCombatProgress::CMArea(), GuiCombatProgress::CMCell(0));
    SpriteComboMessage->clientTransform->Rotate({0, 0, 5});
    if (Game::Instance->GameType() != E_GameType::Survival) {
        // Left empty in survival games, which `SetMoney` takes as a sign to do nothing.
        SpriteMoneyNumbers.emplace(batch, GuiMoneyNumbers::Instance().Cell(),
                                   GuiMoneyNumbers::Instance().Area(), 0);
    }
    GuiSaving::Instance().AddTo(*DefaultSpriteUI);
    // The quads get neither area nor picture yet; `ShowBlood` sets both for each splash.
    for (int i = 0; i < GuiBlood::kSlots; ++i)
        BloodSplashes.GuiSprites.push_back(batch.AddElement({}, {}, kBloodDepth));
    HideSprites(BloodSplashes.GuiSprites);
    Hide();
}

void GuiHud::Show() {
    // Set before the call of `SetMoney` below, which does nothing while the display is off.
    // Passing the same amount twice there avoids the count-up.
    On = true;
    ShowSprites({SpriteHealthBackground, SpriteHealth, SpriteHealthBar});
    HideNotices();
    SetMoney(Game::Instance->Money(), Game::Instance->Money());
}

// The blood loop ends because `FreeBlood` takes its splash out of the very list whose front is
// read.
void GuiHud::Hide() {
    HideSprites({SpriteHealthBackground, SpriteHealth, SpriteHealthBar});
    HideNotices();
    while (!BloodSplashes.GuiSpritesInUse.empty()) FreeBlood(BloodSplashes.GuiSpritesInUse.front());
    On = false;
}

void GuiHud::HideNotices() {
    HideSprites({SpriteComboMessage, GuiSaving::Instance().Sprite});
    HideSprites(SpriteHitNumbers.Sprites);
}

void GuiHud::Reset() {
    // Cleared before `SetHitsCount`, which would return at once if a combo message had been cut
    // short. `Hide` comes last, since the hit count is ignored once `On` is false.
    ComboMessageOn = false;
    SetHitsCount(0, true);
    Hide();
}

void GuiHud::SetHealthPercent(float currentHealth, float maxHealth) {
    if (!On) return;
    const Rect fill = GuiHealthBar::HArea();
    const Rect bar = GuiHealthBar::HBArea();
    const float full = fill.Width * BarShare(Game::Instance->HealthLevel);
    SpriteHealth->SetHidden(currentHealth <= 0);
    // `maxHealth` must not be zero. With a fill 200 wide and a share of 0.75 the whole bar is 150
    // long, and 30 of 120 health fills 37.5 of it.
    DefaultSpriteUI->UpdateSpriteSize(SpriteHealth, {fill.x, fill.y}, Clamp01(currentHealth / maxHealth) * full,
                                      fill.Height);
    DefaultSpriteUI->UpdateSpriteSize(SpriteHealthBar, {bar.x, bar.y}, full, bar.Height);
}

void GuiHud::SetHitsCount(int hits, bool blink) {
    if (!On || ComboMessageOn) return;
    if (hits <= 0) return FadeHitDigitsOut();
    // Checked before the cap, which would turn 100 into 99. The count has to match exactly: a jump
    // from 9 to 11 unlocks nothing.
    for (const HitAchievement& achievement : kHitAchievements) {
        if (hits == achievement.Hits) Achievements::UnlockAchievement(achievement.Index);
    }
    hits = std::min(hits, kMostHitsShown);
    // Sprite 0 holds the units: 37 puts 7 there and 3 in sprite 1.
    ShowHitDigit(SpriteHitNumbers.Sprites[0], hits % 10, blink);
    if (hits >= 10) ShowHitDigit(SpriteHitNumbers.Sprites[1], hits / 10, blink);
}

void GuiHud::ShowHitDigit(Sprite* sprite, int digit, bool blink) {
    if (sprite->hidden()) Run(Fades::ShowSprite(sprite, kDigitFadeSeconds));
    DefaultSpriteUI->SetCell(sprite, SpriteHitNumbers.CellOf(digit));
    // The blink starts from the layout's size and not from the sprite's, which an earlier blink
    // may still have swollen.
    const Rect base = GuiHitNumbers::Instance().Area();
    if (blink) Run(BlinkSprite(sprite, 1.6f, 6, 4, 0.1f, base.Width, base.Height));
}

void GuiHud::FadeHitDigitsOut() {
    for (Sprite* digit : SpriteHitNumbers.Sprites) {
        if (!digit->hidden()) Run(Fades::DisappearSprite(digit, kDigitFadeSeconds));
    }
}

void GuiHud::SetMoney(int old, int experience) {
    if (!On || !SpriteMoneyNumbers) return;
    // Counts up or down to a new amount; zero or an unchanged amount is passed on directly.
    if (experience != 0 && old != experience) {
        Run(ShowNumbers(*SpriteMoneyNumbers, old, experience, 0.3f));
    } else {
        GuiManager->ShowNumbers(*SpriteMoneyNumbers, experience, kMostMoneyShown);
    }
}

// Image 0 of the row is not a step; image 1 shows the newest one.
void GuiHud::ShowComboProgress(const std::vector<E_AttackType>& comboProgress) {
    const inputman* overlay = inputman::instance;
    if (!overlay) return;
    for (std::size_t k = 0; k < overlay->letscheck.size(); ++k) {
        CanvasImage* image = overlay->letscheck[k];
        if (!image) continue;
        // Images beyond the number of steps are switched off, so an empty progress clears the row.
        const bool isStep = k >= 1 && k <= comboProgress.size();
        image->Object().SetActive(isStep);
        if (!isStep) continue;
        // The row runs backwards through the steps: after three of them image 1 takes index 2 and
        // image 3 takes index 0.
        const bool isX = comboProgress[comboProgress.size() - k] == E_AttackType::X;
        const CanvasImage* mark = isX ? overlay->SpriteComboProgress : overlay->SpriteComboProgress1;
        if (mark) image->Picture = mark->Picture;
    }
}

void GuiHud::ShowBloodSplash() {
    if (!On) return;
    const float half = static_cast<float>(GuiBlood::BloodSize()) / 2;
    for (int slot = 0; slot < GuiBlood::kSlots; ++slot) {
        // Each slot is drawn for on its own, so one call may start several splashes or none.
        if (Random::Range(0, 100) >= kBloodPercentPerSlot) continue;
        const Vector2 pos{static_cast<float>(GuiBlood::BloodLeft(slot)) - half,
                          static_cast<float>(GuiBlood::BloodBottom(slot)) - half};
        Run(ShowBlood(pos, Random::Range(0, BloodEffectsUI::MaxBloodTypes)));
    }
}

Routine GuiHud::ShowBlood(Vector2 pos, int type) {
    co_await WaitForSeconds(Random::Range(0.0f, 0.2f));
    // Tested after the wait, during which the display may have gone off or other splashes may have
    // taken the last free quad. The splash is then dropped.
    if (!On || BloodSplashes.GuiSprites.empty()) co_return;
    Sprite* splash = BloodSplashes.GuiSprites.front();
    // No wait lies between choosing the quad and moving it to the other list, so two routines
    // cannot pick the same free one.
    std::erase(BloodSplashes.GuiSprites, splash);
    BloodSplashes.GuiSpritesInUse.push_back(splash);

    const float size = Random::Range(0.8f, 1.0f) * GuiBlood::UvWidth;
    splash->clientTransform->SetRotation(Quaternion::Euler({0, 0, static_cast<float>(Random::Range(0, 360))}));
    DefaultSpriteUI->UpdateSpriteSize(splash, {pos.x, pos.y, size, size}, GuiBlood::Cell(type));
    // An earlier fade leaves a quad transparent, and `DisappearSprite` skips the fade for such a
    // sprite, so full opacity has to be restored first.
    splash->SetColor(Color::White());
    splash->SetHidden(false);

    // Together with the fade of 4 s this keeps a quad in use for about 4.8 to 5.5 s, unless the
    // display is hidden sooner.
    co_await WaitForSeconds(Random::Range(0.8f, 1.5f));
    co_await Fades::DisappearSprite(splash, kBloodFadeSeconds);
    FreeBlood(splash);
}

// Hiding the HUD frees a splash ahead of its routine, which must then not free it again.
void GuiHud::FreeBlood(Sprite* splash) {
    splash->SetHidden(true);
    // A second call finds nothing to erase, so no quad enters the free list twice.
    if (std::erase(BloodSplashes.GuiSpritesInUse, splash) > 0) BloodSplashes.GuiSprites.push_back(splash);
}

Routine GuiHud::_ShowSaving() {
    Sprite* indicator = GuiSaving::Instance().Sprite;
    co_await Fades::ShowSprite(indicator, 0.5f);
    co_await WaitForSeconds(1.5f);
    co_await Fades::DisappearSprite(indicator, 0.5f);
}

Routine GuiHud::BlinkSprite(Sprite* s, float scale, float speed, int count, float decreaseScale,
                            float basewidth, float baseHeight) {
    return Pulse(s, {basewidth, baseHeight}, scale, speed, count, decreaseScale, false);
}

Routine GuiHud::BlinkComboMessage(Sprite* s, float scale, float speed, int count, float decreaseScale,
                                  float basewidth, float baseHeight) {
    const Vector2 size{basewidth, baseHeight};
    // Set before the first wait, so that hits counted during the message leave the digits alone.
    // The digits are faded directly, as `SetHitsCount` now returns early.
    ComboMessageOn = true;
    FadeHitDigitsOut();
    co_await WaitForSeconds(0.1f);
    Run(Fades::ShowSprite(SpriteComboMessage, kDigitFadeSeconds));
    co_await Pulse(s, size, scale, speed, count, decreaseScale, true);
    s->SetHidden(true);
    // Must be cleared before the refresh, which would otherwise be ignored. The refresh brings in
    // the hits counted meanwhile.
    ComboMessageOn = false;
    SetHitsCount(Game::Instance->Hits(), false);
}

// In double precision, which holds every amount exactly: in single, a large one would never get any closer.
Routine GuiHud::ShowNumbers(GuiNumbers& numbers, int from, int to, float time) {
    const double perSecond = (static_cast<double>(to) - from) / time;
    while (from != to) {
        const double next = from < to ? std::min<double>(from + perSecond * Time::Delta(), to) : to;
        // Rounding up keeps slow counts moving: from 100 to 103 in 0.3 s a frame of 0.02 s adds
        // 0.2, which becomes 101, where truncation would stay at 100 for good.
        from = static_cast<int>(std::ceil(next));
        GuiManager->ShowNumbers(numbers, from, kMostMoneyShown);
        co_await WaitForEndOfFrame();
    }
}

}  // namespace lanternfall
