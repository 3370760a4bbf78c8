/*
 * Chooses each frame between playing the level and tapping through a screen. Everything happens
 * between Hands::Begin and Hands::End, because the first supplies the touch queue and the second
 * releases an unused stick. A living player in a mission is played every frame, while other
 * screens get one look per interval.
 */
#include "sim/bot/bot.h"

#include "combatants/component_player.h"
#include "core/agent.h"
#include "game/comix_level.h"
#include "game/mission.h"
#include "game/score_manager.h"
#include "gui/layout/score_layout.h"
#include "gui/main_menu.h"
#include "platform/graphics/camera.h"
#include "platform/physics/colliders.h"

namespace lanternfall {
namespace {

constexpr float kSecondsBetweenLooks = 1.2f;

bool TapButton(Hands& hands, std::string_view name) {
    for (const SceneObject* object : SceneObject::All()) {
        if (object->Name == name && hands.Tap(object->Get<CanvasButton>())) return true;
    }
    return false;
}

void ReadComic(Hands& hands, const ComixLevel& comic) {
    // Pages count from 0: of 3 pages, 0 and 1 use ButtonNext and page 2 uses ButtonGame.
    const SceneObject* button = comic.CurrentPage + 1 < comic.MaxPages ? comic.ButtonNext : comic.ButtonGame;
    if (const auto* box = button->GetInChildren<BoxCollider>()) {
        hands.Tap(Camera::Main()->WorldToScreenPoint(box->GetTransform().TransformPoint(box->Center)));
    }
}

}  // namespace

void Bot::Play(InputQueue& screen, float seconds) {
    hands_.Begin(screen, seconds);
    untilNextLook_ -= seconds;
    if (Mission::Instance && Player::Instance && Player::Instance->Owner->IsAlive()) {
        PlayLevel();
    } else if (untilNextLook_ <= 0) {
        untilNextLook_ = kSecondsBetweenLooks;
        PlayScreen();
    }
    hands_.End();
}

void Bot::PlayLevel() {
    if (!Mission::Instance->CurrentGameZone) return;
    // A new mission needs a new Adventurer, since the old one refers to the former mission and
    // player. Raising the seed varies the fights between levels yet keeps a run's sequence of
    // seeds repeatable.
    if (mission_.Get() != Mission::Instance.Get()) {
        mission_ = Mission::Instance;
        adventurer_ = std::make_unique<Adventurer>(*mission_, *Player::Instance, ++seed_);
    }
    adventurer_->Play(hands_);
}

void Bot::PlayScreen() {
    if (Mission::Instance) {
        // A mission without a living player leads here.
        TapButton(hands_, "Revive");
    } else if (const auto* comic = SceneObject::FindComponent<ComixLevel>()) {
        ReadComic(hands_, *comic);
    } else if (SceneObject::FindComponent<ScoreManager>()) {
        hands_.Tap(GuiScoreContinue::Instance().Center());
    } else if (startsStory_ && SceneObject::FindComponent<MainMenu>()) {
        // The first tap that lands makes the thumb unready, so one look presses at most one of
        // these, the earliest that can be pressed.
        for (const char* button : {"EraseStory", "NewStory", "Story"}) TapButton(hands_, button);
    }
}

}  // namespace lanternfall
