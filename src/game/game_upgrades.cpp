// The prices and purchases of `Game`.

#include "combatants/component_player.h"
#include "core/agent.h"
#include "game/game.h"
#include "game/sound_data_manager.h"
#include "gui/gui_manager.h"
#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"

namespace lanternfall {
namespace {

template <class Level>
bool IsMaxed(Level level) {
    // A stored level above `Max` counts as maxed too.
    return level >= Level::Max;
}

// Levels start at 1 and the tables at 0, so the level itself is the index of the next price.
// Health level One reads prices[1], which is 1500; a level of 0 is first lifted to One and costs
// the same. At Three the index would be 3, past the table, hence the early 0.
template <class Prices, class Level>
int NextPrice(const Prices& prices, Level level) {
    return IsMaxed(level) ? 0 : static_cast<int>(prices[static_cast<int>(Effective(level))]);
}

void PlayShopSound(Ref<AudioClip> SoundDataManager::*sound) {
    const SoundDataManager* bank = SoundDataManager::Instance;
    // The sound comes as a pointer to member, so the bank can be tested before the clip is read
    // from it.
    if (bank && Camera::Main()) Audio::PlayAt(bank->*sound, Camera::Main()->GetTransform().Position());
}

}  // namespace

bool Game::HealthLevelMaxed() const { return IsMaxed(HealthLevel); }
bool Game::SwordLevelMaxed() const { return IsMaxed(SwordLevel); }
bool Game::ComboLevelMaxed(int index) const { return IsMaxed(ComboLevel[index]); }

int Game::NextHealthPrice() const { return NextPrice(PriceHealth, HealthLevel); }
int Game::NextSwordPrice() const { return NextPrice(PriceSword, SwordLevel); }
int Game::NextComboPrice(int index) const { return NextPrice(PriceCombo, ComboLevel[index]); }

// The test for the top level cannot be dropped: the price there is 0, which a purse of 0 would
// cover. Money equal to the price is enough.
bool Game::CouldBuyHealthLevel() const { return !HealthLevelMaxed() && money_ >= NextHealthPrice(); }
bool Game::CouldBuySwordLevel() const { return !SwordLevelMaxed() && money_ >= NextSwordPrice(); }
bool Game::CouldBuyComboLevel(int index) const {
    return !ComboLevelMaxed(index) && money_ >= NextComboPrice(index);
}

void Game::BuyHealthLevel() {
    if (!CouldBuyHealthLevel()) return;
    // Paid before the raise, because the price is read from the present level: raising One to Two
    // first would charge 3000 in place of 1500.
    SetMoney(money_ - NextHealthPrice());
    HealthLevel = Raised(HealthLevel);
    if (gameType_ == E_GameType::SinglePlayer) UnlockHealth(HealthLevel);
    if (GuiManager::Instance && Player::Instance) {
        const BlackBoard& board = Player::Instance->Owner->BlackBoard;
        GuiManager::Instance->SetHealthPercent(board.Health, board.RealMaxHealth());
    }
    PlayShopSound(&SoundDataManager::ShopBuyHealth);
}

void Game::BuySwordLevel() {
    if (!CouldBuySwordLevel()) return;
    SetMoney(money_ - NextSwordPrice());
    PlayShopSound(&SoundDataManager::ShopBuySword);
    SwordLevel = Raised(SwordLevel);
    if (gameType_ == E_GameType::SinglePlayer) UnlockSword(SwordLevel);
}

void Game::BuyComboLevel(int index) {
    if (!CouldBuyComboLevel(index)) return;
    SetMoney(money_ - NextComboPrice(index));
    ComboLevel[index] = Raised(ComboLevel[index]);
    if (gameType_ == E_GameType::SinglePlayer) UnlockCombo(index, ComboLevel[index]);
}

}  // namespace lanternfall
