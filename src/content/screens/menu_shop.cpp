/*
 * Joins `newShopManager` to the shop panel of the main menu and adds a choice of whose money it
 * spends. `ShopCounter` sets the game's present mode to the chosen purse and starts the shop
 * again, so the mode is state shared by the shop, the purse marks and the rest of the menu. The
 * wiring fills the shop's fields from the layout before the counter is added. `AddShopNames` must
 * list the same names that the wiring looks up.
 */
#include "content/screens/menu_shop.h"

#include "content/data/assets.h"
#include "content/screens/canvas_effects.h"
#include "content/screens/scene_basics.h"
#include "game/game.h"
#include "game/save_keys.h"
#include "overlay/new_shop_manager.h"
#include "platform/audio/audio.h"
#include "platform/ui/canvas.h"

namespace lanternfall {
namespace {

// One mode's money, with the tab that stands for it in the layout and the handler that chooses it.
struct Purse {
    E_GameType Type;
    const char* Tab;
    const char* Handler;
};

constexpr Purse kPurses[] = {{E_GameType::ChapterOnly, "ChapterPurse", "chapter purse"},
                             {E_GameType::SinglePlayer, "StoryPurse", "story purse"},
                             {E_GameType::Survival, "DojoPurse", "dojo purse"}};

// Reads the saved slot and not the game's money, so purses can be compared whatever the present
// mode is.
int MoneyIn(const Purse& purse) { return Preferences::GetInt(SlotKeys(purse.Type).Money()); }

/// Each mode earns its own money, and the shop serves the game's present mode. That is the chapters after every
/// start of the program, so without a choice of purse the story's coins could not be spent.
class ShopCounter : public Behaviour {
public:
    explicit ShopCounter(newShopManager& shop) : shop_(shop) {}

    void Start() override { Settle(); }

    /// The shop leaves a sword's button lit once the sword before it is bought, however short the money is.
    void AfterUpdate() override {
        // Runs after the updates, so it has the last word over what the shop lit in them. It only
        // ever dims: at a price of 500, 499 coins switch the button off, while 500 leave it as the
        // shop set it.
        for (int i = 0; i < newShopManager::kSwords; ++i) {
            if (Game::Instance->Money() < shop_.SwordPrice(i))
                shop_.swordsbutton[i]->Get<CanvasButton>()->Interactable = false;
        }
    }

    void Choose(E_GameType purse) {
        shop_.audio_ss->PlayOneShot(shop_.buttonclip1);
        Serve(purse);
    }

    // Settling comes before the panel closes, so the purse chosen by hand does not last: if
    // another holds more, that one becomes the present mode.
    void Close() {
        Settle();
        shop_.closeshoppanel();
    }

private:
    // The shop reads the present mode, so the mode is set before the shop starts over. `Start` is
    // thus run many times on one shop.
    void Serve(E_GameType purse) {
        Game::Instance->SetGameType(purse);
        shop_.Start();
    }

    /// Gives every mode the levels that were bought, and leaves the fullest purse on the counter.
    void Settle() {
        // The comparison is strict, so the earlier purse wins a tie: with 300, 500 and 500 coins
        // the story's is kept, and with three empty purses the chapters'. The loop ends with the
        // dojo's mode set, which is why the fullest has to be served once more.
        const Purse* fullest = kPurses;
        for (const Purse& purse : kPurses) {
            Serve(purse.Type);
            if (MoneyIn(purse) > MoneyIn(*fullest)) fullest = &purse;
        }
        Serve(fullest->Type);
    }

    newShopManager& shop_;
};

// Asks for the button's own switch, which closing the panel around it does not change. The
// condition keeps a reference, so the button must live as long as the screen's root.
void ShowInPlaceOf(SceneObject& mark, const SceneObject& button, const ScreenLayout& screen) {
    screen.Root().Add<ShownWhile>(mark, [&button] { return !button.IsActiveSelf(); });
}

// Indices count from 0 and the layout's names from 1, so index 0 is "Sword1".
std::string Sword(int index) { return Numbered("Sword", index + 1); }
std::string Combo(int index) { return Numbered("Combo", index + 1); }

// Handler names are in small letters, unlike the objects: index 0 gives "sword1" and "combo1inc".
// The pointers are null when `AddShopNames` asks for the names alone.
Handlers HandlersOf(newShopManager* shop, ShopCounter* counter) {
    Handlers handlers{{"healthinc", Calling(shop, &newShopManager::healthinc)},
                      {"gotoshopmenu", Calling(shop, &newShopManager::gotoshopmenu)},
                      {"closeshoppanel", Calling(counter, &ShopCounter::Close)},
                      {"tutorailsbutton", Calling(shop, &newShopManager::tutorailsbutton)}};
    for (int i = 0; i < newShopManager::kSwords; ++i)
        handlers[Numbered("sword", i + 1)] = Calling(shop, &newShopManager::BuySword, i);
    for (int i = 0; i < kComboCount; ++i)
        handlers[Numbered("combo", i + 1) + "inc"] = Calling(shop, &newShopManager::BuyCombo, i);
    for (const Purse& purse : kPurses)
        handlers[purse.Handler] = Calling(counter, &ShopCounter::Choose, purse.Type);
    return handlers;
}

void WireHealth(newShopManager& shop, const ScreenLayout& screen) {
    // Place 0 of `shopsbuttons` is for health, so the combo at index 0 takes place 1.
    shop.shopsbuttons[0] = screen.Find<CanvasButton>("BuyHealth");
    shop.healthpricetext = screen.Find<CanvasText>("BuyHealth/Price");
    shop.playerhealthdilogbox = screen.Find("HealthWare/Owned");
}

void WireSword(newShopManager& shop, int index, const ScreenLayout& screen) {
    const std::string ware = Sword(index);
    shop.swordsbutton[index] = screen.Find("Buy" + ware);
    // The price table is read one place further on: the sword at index 0 costs `PriceSword[1]`,
    // with any fraction dropped. `SwordPrice` hands out the shop's own number, which `ShopCounter`
    // later compares with the money.
    shop.SwordPrice(index) = static_cast<int>(Game::PriceSword[index + 1]);
    screen.Find<CanvasText>(ware + "/Price")->Text = std::to_string(shop.SwordPrice(index));
    ShowInPlaceOf(*screen.Find(ware + "/Owned"), *shop.swordsbutton[index], screen);
}

void WireCombo(newShopManager& shop, int index, const ScreenLayout& screen) {
    const std::string ware = Combo(index);
    // `offer` is const yet its members are assigned, because they refer to the shop's own fields.
    // The assignments below therefore reach the shop and not a copy.
    const newShopManager::ComboOffer offer = shop.Combo(index);
    offer.Pips = {screen.Find<CanvasImage>(ware + "/Pip1"), screen.Find<CanvasImage>(ware + "/Pip2")};
    offer.DialogBox = screen.Find(ware + "/Owned");
    offer.PriceText = screen.Find<CanvasText>(ware + "/Price");
    // With 6 combos and 3 swords, say, indices 0 to 2 would begin with their buttons shown and 3
    // to 5 with theirs hidden. A hidden button brings up its "Locked" mark through the condition
    // below.
    CanvasButton* button = shop.shopsbuttons[index + 1] = screen.Find<CanvasButton>("Buy" + ware);
    // Each of the last combos comes with a sword.
    button->Object().SetActive(index < kComboCount - newShopManager::kSwords);
    ShowInPlaceOf(*screen.Find(ware + "/Locked"), button->Object(), screen);
}

void LinkPanels(newShopManager& shop, const ScreenLayout& screen) {
    shop.shoppanel = screen.Find("ShopPanel");
    shop.mainmenupanel = screen.Find("MainPanel");
    shop.levelspanel = screen.Find("ChapterPanel");
    shop.loadingpanel = screen.Find("Loading");
    shop.showcash = screen.Find<CanvasText>("ShopPanel/Money");
    shop.lightcombo = screen.Find<CanvasImage>("LightPip");
    shop.heavycombo = screen.Find<CanvasImage>("HeavyPip");
    shop.emeptycombo = screen.Find<CanvasImage>("EmptyPip");
    shop.infotext = screen.Find<CanvasText>("ShopInfo");
    // Messages of the shop go away after 1.5 seconds instead of the usual 8.
    shop.infotext->Object().Add<PassingNote>().Seconds = 1.5f;
}

}  // namespace

// Some of these, such as "ShopPanel" and "Loading", are also in the menu's own list and so appear
// twice.
void AddShopNames(ScreenNames& names) {
    for (const char* name :
         {"ShopPanel", "MainPanel", "ChapterPanel", "Loading", "ShopPanel/Money", "LightPip", "HeavyPip",
          "EmptyPip", "ShopInfo", "BuyHealth", "BuyHealth/Price", "HealthWare/Owned"})
        names.Found.emplace_back(name);
    for (int i = 0; i < newShopManager::kSwords; ++i) {
        for (const char* part : {"/Price", "/Owned"}) names.Found.push_back(Sword(i) + part);
        names.Found.push_back("Buy" + Sword(i));
    }
    for (int i = 0; i < kComboCount; ++i) {
        for (const char* part : {"/Pip1", "/Pip2", "/Owned", "/Price", "/Locked"})
            names.Found.push_back(Combo(i) + part);
        names.Found.push_back("Buy" + Combo(i));
    }
    for (const Purse& purse : kPurses) names.Found.push_back(purse.Tab + std::string("/Chosen"));
    names.Offered.merge(HandlersOf(nullptr, nullptr));
}

// The counter's `Start` runs the shop, so the shop's fields are filled before the counter is
// added. The purse marks are watched from the shop's own object, outside the layout, so switching
// panels does not stop them. The caller binds `handlers` afterwards.
void WireMenuShop(const ScreenLayout& screen, Handlers& handlers) {
    SceneObject& object = SceneObject::Create("ShopManager");
    auto& shop = object.Add<newShopManager>();
    shop.audio_ss = &AddInterfaceSound(object);
    shop.buttonclip = Assets::Sound("buy_combo");
    shop.buttonclip1 = Assets::Sound("button_big");
    LinkPanels(shop, screen);
    WireHealth(shop, screen);
    for (int i = 0; i < newShopManager::kSwords; ++i) WireSword(shop, i, screen);
    for (int i = 0; i < kComboCount; ++i) WireCombo(shop, i, screen);

    auto& counter = object.Add<ShopCounter>(shop);
    for (const Purse& purse : kPurses) {
        object.Add<ShownWhile>(*screen.Find(purse.Tab + std::string("/Chosen")),
                               [type = purse.Type] { return Game::Instance->GameType() == type; });
    }
    // Merging keeps an entry that is already there, so a shop handler must not share a name with
    // one of the menu's.
    handlers.merge(HandlersOf(&shop, &counter));
}

}  // namespace lanternfall
