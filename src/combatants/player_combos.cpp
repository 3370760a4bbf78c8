// The combo table of `ComponentPlayer`, and the matching of presses against it.

#include "combatants/component_player.h"
#include "core/anim_sets/anim_set_player.h"
#include "game/game.h"
#include "gui/gui_manager.h"

namespace lanternfall {
namespace {

using Presses = std::vector<E_AttackType>;
// Also the longest run of presses that can match, so a sixth press starts a new combo.
constexpr int kSteps = ComponentPlayer::kComboLength;

struct ComboRow {
    E_SwordLevel Sword;
    std::string_view Buttons;
    /// Indices into the animation set's attack records.
    int Records[kSteps];
};

// A row's index also selects its entry in the game's ComboLevel, so reordering rows would attach
// bought levels to other combos. Rows that begin with the same buttons share the records of those
// steps, which lets a chain pass from one row to another: after OO, a third O stays in OOOXX,
// while X leads to OOXXX.
constexpr ComboRow kCombos[kComboCount] = {
    {E_SwordLevel::One, "XXXXO", {0, 1, 2, 3, 4}},     {E_SwordLevel::One, "OOOXX", {5, 6, 7, 8, 9}},
    {E_SwordLevel::Two, "OOXXX", {5, 6, 17, 18, 19}},  {E_SwordLevel::Three, "XOOXX", {0, 10, 11, 12, 13}},
    {E_SwordLevel::Four, "XXOXX", {0, 1, 14, 15, 16}}, {E_SwordLevel::Five, "OXOOO", {5, 20, 21, 22, 23}},
};

// The first three steps need level One, the fourth Two and the fifth Three.
constexpr E_ComboLevel kStepLevels[kSteps] = {E_ComboLevel::One, E_ComboLevel::One, E_ComboLevel::One,
                                              E_ComboLevel::Two, E_ComboLevel::Three};

bool IsButton(E_AttackType type) { return type == E_AttackType::X || type == E_AttackType::O; }

// Tests the presses as a beginning of the combo, so a shorter run matches too. Both the sword and
// the level of every step used so far must suffice.
bool Matches(const ComponentPlayer::Combo& combo, E_ComboLevel bought, const Presses& presses) {
    if (Effective(Game::Instance->SwordLevel) < combo.SwordLevel || presses.size() > kSteps) return false;
    for (std::size_t i = 0; i < presses.size(); ++i) {
        const ComponentPlayer::ComboStep& step = combo.ComboSteps[i];
        if (presses[i] != step.AttackType || Effective(bought) < step.ComboLevel) return false;
    }
    return true;
}

}  // namespace

// Must run before ProcessCombo, which follows the Data pointers set here. They point into the
// animation set, so it has to outlive the table.
void ComponentPlayer::BuildComboTable() {
    AnimSetPlayer& animSet = *Object().Get<AnimSetPlayer>();
    for (int i = 0; i < kComboCount; ++i) {
        const ComboRow& row = kCombos[i];
        PlayerComboAttacks[i].SwordLevel = row.Sword;
        for (int step = 0; step < kSteps; ++step) {
            PlayerComboAttacks[i].ComboSteps[step] = {
                row.Buttons[step] == 'X' ? E_AttackType::X : E_AttackType::O, kStepLevels[step],
                &animSet.AttackData[row.Records[step]]};
        }
    }
}

// The lowest matching row wins: XX yields 0, although XXOXX begins the same way.
int ComponentPlayer::FindCombo(const Presses& presses) const {
    for (int i = 0; i < kComboCount; ++i) {
        if (Matches(PlayerComboAttacks[i], Game::Instance->ComboLevel[i], presses)) return i;
    }
    return -1;
}

bool ComponentPlayer::NextAttackIsAvailable(E_AttackType type) const {
    Presses candidate = ComboProgress;
    candidate.push_back(type);
    return FindCombo(candidate) >= 0;
}

AnimAttackData* ComponentPlayer::ProcessCombo(E_AttackType type) {
    if (!IsButton(type)) return nullptr;
    // A press that continues no combo is not lost; it becomes the first of a new one.
    const bool broken = !NextAttackIsAvailable(type);
    if (broken) ComboProgress.clear();
    ComboProgress.push_back(type);

    // A single press always matches: each button opens a combo that needs no purchase.
    const int combo = FindCombo(ComboProgress);
    const int step = static_cast<int>(ComboProgress.size());
    AnimAttackData* blow = PlayerComboAttacks[combo].ComboSteps[step - 1].Data;
    blow->FirstAttackInCombo = broken;
    // True also where a chain stops early: at combo level One, XXX is the end, because the fourth
    // X needs level Two and no row continues with O.
    blow->LastAttackInCombo =
        !NextAttackIsAvailable(E_AttackType::X) && !NextAttackIsAvailable(E_AttackType::O);
    blow->ComboIndex = combo;
    blow->FullCombo = step == kSteps;
    blow->ComboStep = broken ? 0 : step;
    ShowComboProgress();
    return blow;
}

void ComponentPlayer::ShowComboProgress() const { GuiManager::Instance->ShowComboProgress(ComboProgress); }

void ComponentPlayer::BreakCombo() {
    ComboProgress.clear();
    ClearBufferedOrder();
    ShowComboProgress();
}

}  // namespace lanternfall
