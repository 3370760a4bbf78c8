/*
 * Sells health, combo and sword upgrades while keeping two records in step: shared purchase keys
 * in Preferences, which decide what is still on offer, and the slot's money and levels, which are
 * also held in Game::Instance. Start raises the slot's levels to match the shared purchases and
 * draws the offers; Update then refreshes button states and the cash label. A purchase runs from
 * its handler through Pay to the saved keys and levels, then redraws its own offer. The remaining
 * handlers change panels or scenes behind a fading loading picture.
 */
#include "overlay/new_shop_manager.h"

#include "game/game.h"
#include "game/save_keys.h"
#include "gui/fades.h"
#include "overlay/ads_manager.h"
#include "platform/audio/audio.h"
#include "platform/clock.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"

namespace lanternfall {
namespace {

// The keys that record, for all game types at once, what was bought.
constexpr std::string_view kHealthKey = "hp";
// A key's position is the combo's index, and the strings are what is saved, so reordering or
// renaming them would detach players from what they bought.
constexpr std::array<std::string_view, kComboCount> kComboKeys{"c1", "c2", "c3", "c4", "c5", "c6"};
constexpr std::array<std::string_view, newShopManager::kSwords> kSwordKeys{"sword1", "sword2", "sword3",
                                                                           "sword4"};

/// Health and each combo are sold in two steps.
constexpr int kSteps = 2;
/// Whether the blow that a step adds to a combo is a heavy one.
constexpr bool kHeavyPips[kComboCount][kSteps] = {{false, true}, {}, {}, {}, {}, {true, true}};
/// The first two combos need no sword.
constexpr int kFirstSwordCombo = 2;

// The clamp keeps a stray saved number from reaching past the price tables, which are indexed with
// one more than this result.
int StepsBought(std::string_view key) { return std::clamp(Preferences::GetInt(key), 0, kSteps); }
bool IsSwordBought(std::string_view key) { return Preferences::GetInt(key) == 1; }
int SwordsBought() {
    return static_cast<int>(std::count_if(kSwordKeys.begin(), kSwordKeys.end(), IsSwordBought));
}

// Built anew from the current game type on each call, so a change of type redirects the next save
// without further work.
SlotKeys Slot() { return SlotKeys(Game::Instance->GameType()); }
bool InStory() { return Game::Instance->GameType() == E_GameType::SinglePlayer; }

/// Raises the slot's level to what the purchases amount to: they may have been made in another game type, and
/// cannot be made again.
template <class Level>
void CatchUp(Level& level, std::string_view slotKey, int purchases) {
    // Two steps bought elsewhere lift a slot at level 1 to 1 + 2 = 3. The maximum keeps a slot
    // that is already higher from being lowered.
    level = std::max(level, static_cast<Level>(1 + purchases));
    Preferences::SetInt(slotKey, static_cast<int>(level));
}

template <class Level>
void Raise(Level& level, std::string_view slotKey) {
    // The level is a reference to the running game's own field, so the game and the saved slot
    // change together.
    level = Raised(level);
    Preferences::SetInt(slotKey, static_cast<int>(level));
}

// Takes the price and saves the new balance, or returns false with nothing changed. Money equal to
// the price is enough and leaves 0.
bool Pay(int price) {
    Game& game = *Game::Instance;
    if (game.Money() < price) return false;
    game.SetMoney(game.Money() - price);
    Preferences::SetInt(Slot().Money(), game.Money());
    return true;
}

/// The buttons are refreshed only once a frame, so they cannot be trusted to guard the price or the top.
template <class Level>
bool BuyStep(std::string_view key, int price, Level& level, std::string_view slotKey) {
    const int bought = StepsBought(key);
    // Pay must stay last in this condition, because it takes the money as it answers; the earlier
    // tests stop a purchase that could not be delivered.
    if (bought == kSteps || level == Level::Max || !Pay(price)) return false;
    Preferences::SetInt(key, bought + 1);
    Raise(level, slotKey);
    return true;
}

void SetText(CanvasText* label, int number) {
    if (label) label->Text = std::to_string(number);
}

}  // namespace

// The returned struct holds references to this object's fields, so it outlives the local array,
// and writing to its Price changes the matching combo price. The index is not checked and must lie
// from 0 to 5.
newShopManager::ComboOffer newShopManager::Combo(int index) {
    const ComboOffer offers[kComboCount] = {{combo1price, combo1images, combo1dilogbox, combo1pricetext},
                                            {combo2price, combo2images, combo2dilogbox, combo2pricetext},
                                            {combo3price, combo3images, combo3dilogbox, combo3pricetext},
                                            {combo4price, combo4images, combo4dilogbox, combo4pricetext},
                                            {combo5price, combo5images, combo5dilogbox, combo5pricetext},
                                            {combo6price, combo6images, combo6dilogbox, combo6pricetext}};
    return offers[index];
}

int& newShopManager::SwordPrice(int index) {
    const std::array prices{&sword1levelprice, &sword2levelprice, &sword3levelprice, &sword4levelprice};
    return *prices[index];
}

void newShopManager::Start() {
    Game& game = *Game::Instance;
    // The possessions must be loaded first, since the catching up below compares the loaded levels
    // with the purchases and saves the higher ones.
    game.LoadPossessions();
    CatchUp(game.SwordLevel, Slot().Sword(), SwordsBought());
    CatchUp(game.HealthLevel, Slot().Health(), StepsBought(kHealthKey));
    for (int i = 0; i < kComboCount; ++i) {
        CatchUp(game.ComboLevel[i], Slot().Combo(i), StepsBought(kComboKeys[i]));
        ShowComboOffer(i);
    }
    for (int i = 0; i < kSwords; ++i) ShowSwordOffer(i);
    ShowHealthOffer();
}

void newShopManager::ShowHealthOffer() {
    const int bought = StepsBought(kHealthKey);
    if (bought < kSteps) {
        // With nothing bought this reads entry 1 of the price table, and after the first step
        // entry 2. Once both steps are bought the price keeps its former value.
        healthprice = static_cast<int>(Game::PriceHealth[1 + bought]);
    } else {
        shopsbuttons[0]->Object().SetActive(false);
        playerhealthdilogbox->SetActive(true);
    }
    SetText(healthpricetext, healthprice);
}

void newShopManager::ShowComboOffer(int index) {
    const ComboOffer offer = Combo(index);
    const int bought = StepsBought(kComboKeys[index]);
    if (bought < kSteps) {
        // Writes through the reference into the combo's price field, which Update compares with
        // the money and BuyCombo charges.
        offer.Price = static_cast<int>(Game::PriceCombo[1 + bought]);
    } else {
        offer.DialogBox->SetActive(true);
    }
    SetText(offer.PriceText, offer.Price);
    // Redraws the pips from the first one, so the same call serves a fresh visit and a new
    // purchase. With both steps of the first combo bought, its pips turn light, then heavy.
    for (int step = 0; step < bought && step < std::ssize(offer.Pips); ++step) {
        if (offer.Pips[step])
            offer.Pips[step]->Picture = (kHeavyPips[index][step] ? heavycombo : lightcombo)->Picture;
    }
}

// Also on later visits: a combo whose button showed only in the visit that bought its sword could never be
// raised.
void newShopManager::ShowSwordOffer(int index) {
    if (!IsSwordBought(kSwordKeys[index])) return;
    swordsbutton[index]->SetActive(false);
    // Sword 0 opens combo 2, whose button is entry 3 of shopsbuttons because health takes entry 0.
    ComboButton(kFirstSwordCombo + index).Object().SetActive(true);
}

void newShopManager::Update() {
    const int money = Game::Instance->Money();
    shopsbuttons[0]->Interactable = money >= healthprice;
    for (int i = 0; i < kComboCount; ++i) ComboButton(i).Interactable = money >= Combo(i).Price;
    swordsbutton[0]->Get<CanvasButton>()->Interactable = money >= sword1levelprice;
    for (int i = 1; i < kSwords; ++i) {
        // A later sword opens once the one before it is bought. Money plays no part in this
        // button's state; Pay turns down a click that cannot be afforded.
        if (IsSwordBought(kSwordKeys[i - 1])) swordsbutton[i]->Get<CanvasButton>()->Interactable = true;
    }
    SetText(showcash, money);
}

void newShopManager::healthinc() {
    PlaySound(buttonclip);
    Game& game = *Game::Instance;
    // BuyStep raises HealthLevel through the reference, so the unlock below already sees the new
    // level. A refused purchase ends here, after the click sound but before any message.
    if (!BuyStep(kHealthKey, healthprice, game.HealthLevel, Slot().Health())) return;
    if (InStory()) game.UnlockHealth(game.HealthLevel);
    ShowHealthOffer();
    Announce("health incrased");
}

void newShopManager::BuyCombo(int index) {
    PlaySound(buttonclip);
    Game& game = *Game::Instance;
    if (!BuyStep(kComboKeys[index], Combo(index).Price, game.ComboLevel[index], Slot().Combo(index))) return;
    if (InStory()) game.UnlockCombo(index, game.ComboLevel[index]);
    ShowComboOffer(index);
    Announce("combo incrased");
}

void newShopManager::BuySword(int index) {
    PlaySound(buttonclip);
    // The ownership test comes before Pay, so a second click on a sword already bought costs
    // nothing.
    if (IsSwordBought(kSwordKeys[index]) || !Pay(SwordPrice(index))) return;
    Game& game = *Game::Instance;
    Preferences::SetInt(kSwordKeys[index], 1);
    // The level counts swords rather than naming one: it goes up by the same call whichever index
    // was bought, just as Start derives it from the number of swords.
    Raise(game.SwordLevel, Slot().Sword());
    if (InStory()) game.UnlockSword(game.SwordLevel);
    ShowSwordOffer(index);
}

void newShopManager::Announce(std::string text) {
    if (!infotext) return;
    infotext->Object().SetActive(true);
    infotext->Text = std::move(text);
}

void newShopManager::PlaySound(const Ref<AudioClip>& clip) const {
    if (audio_ss) audio_ss->PlayOneShot(clip);
}

void newShopManager::gotoshopmenu() {
    PlaySound(buttonclip1);
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial();
    StartRoutine(FadeInLoading());
}

void newShopManager::openShoppanel() {
    loadingpanel->SetActive(false);
    Game::Instance->GameState = E_GameState::Shop;
    SetText(showcash, Game::Instance->Money());
    shoppanel->SetActive(true);
}

void newShopManager::closeshoppanel() {
    PlaySound(buttonclip);
    // The routine hides the shop only after the fade and a three-second wait, while the game state
    // and time scale below are set without waiting for that.
    StartRoutine(FadeInLoadingtomain());
    Game::Instance->GameState = E_GameState::Game;
    Time::SetScale(1);
}

void newShopManager::tutorailsbutton() {
    PlaySound(buttonclip1);
    StartRoutine(FadeInLoadtotuts());
}

Routine newShopManager::FadeInLoading() {
    mainmenupanel->SetActive(false);
    co_await Fades::InLoadingPicture(*loadingpanel, color);
    co_await WaitForSeconds(3);
    // Runs while the loading picture still covers the screen; openShoppanel itself takes that
    // picture away before showing the shop.
    openShoppanel();
}

Routine newShopManager::FadeInLoadingtomain() {
    co_await Fades::InLoadingPicture(*loadingpanel, color);
    co_await WaitForSeconds(3);
    // The shop goes before the loading picture that covers it, so the player does not see it again
    // on the way out.
    shoppanel->SetActive(false);
    loadingpanel->SetActive(false);
}

Routine newShopManager::FadeInLoadtotuts() {
    mainmenupanel->SetActive(false);
    co_await Fades::InLoadingPicture(*loadingpanel, color);
    co_await WaitForSeconds(1);
    Scenes::Load("tutsMine");
}

}  // namespace lanternfall
