#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/game_enums.h"
#include "platform/math/color.h"
#include "platform/resources.h"
#include "platform/scene/behaviour.h"

namespace lanternfall {

class AudioClip;
class AudioSource;
class CanvasButton;
class CanvasImage;
class CanvasText;

/// The main menu's shop. What was bought is recorded once for all game types; the money and the levels belong
/// to the slot of the current type. Every purchase is saved at once.
class newShopManager : public Behaviour {
public:
    static constexpr int kSwords = 4;

    /// The fields of one combo, for code that treats all six alike.
    struct ComboOffer {
        int& Price;
        std::vector<CanvasImage*>& Pips;
        SceneObject*& DialogBox;
        CanvasText*& PriceText;
    };

    SceneObject* shoppanel = nullptr;
    SceneObject* mainmenupanel = nullptr;
    SceneObject* levelspanel = nullptr;
    CanvasText* showcash = nullptr;
    /// Health, then the six combos. Buying a sword shows the button of the combo that it opens.
    std::array<CanvasButton*, 1 + kComboCount> shopsbuttons{};
    int healthprice = 0;
    /// Its canvas image fades in.
    SceneObject* loadingpanel = nullptr;
    int sword1levelprice = 0, sword2levelprice = 0, sword3levelprice = 0, sword4levelprice = 0;
    /// Each has a canvas button. All but the first start as not interactable.
    std::array<SceneObject*, kSwords> swordsbutton{};
    int combo1price = 0, combo2price = 0, combo3price = 0, combo4price = 0, combo5price = 0, combo6price = 0;
    /// Holders of the pictures that the pips take.
    CanvasImage *lightcombo = nullptr, *heavycombo = nullptr, *emeptycombo = nullptr;
    /// Two pips each, one for each step that can be bought.
    std::vector<CanvasImage*> combo1images, combo2images, combo3images, combo4images, combo5images,
        combo6images;
    /// Shown once the item is at its top.
    SceneObject* playerhealthdilogbox = nullptr;
    SceneObject *combo1dilogbox{}, *combo2dilogbox{}, *combo3dilogbox{}, *combo4dilogbox{}, *combo5dilogbox{},
        *combo6dilogbox{};
    CanvasText* healthpricetext = nullptr;
    CanvasText *combo1pricetext{}, *combo2pricetext{}, *combo3pricetext{}, *combo4pricetext{},
        *combo5pricetext{}, *combo6pricetext{};
    CanvasText* infotext = nullptr;
    AudioSource* audio_ss = nullptr;
    /// For buying and closing; for entering the shop and the tutorial.
    Ref<AudioClip> buttonclip, buttonclip1;

    /// Both count from 0.
    ComboOffer Combo(int index);
    int& SwordPrice(int index);

    /// Loads the current game type's money and levels. Call it again after changing the type.
    void Start() override;
    void Update() override;

    void healthinc();
    void BuyCombo(int index);
    void combo1inc() { BuyCombo(0); }
    void combo2inc() { BuyCombo(1); }
    void combo3inc() { BuyCombo(2); }
    void combo4inc() { BuyCombo(3); }
    void combo5inc() { BuyCombo(4); }
    void combo6inc() { BuyCombo(5); }
    void BuySword(int index);
    void sword1() { BuySword(0); }
    void sword2() { BuySword(1); }
    void sword3() { BuySword(2); }
    void sword4() { BuySword(3); }

    void gotoshopmenu();
    void openShoppanel();
    void closeshoppanel();
    void tutorailsbutton();
    Routine FadeInLoading();
    Routine FadeInLoadingtomain();
    Routine FadeInLoadtotuts();

private:
    void ShowHealthOffer();
    void ShowComboOffer(int index);
    void ShowSwordOffer(int index);
    CanvasButton& ComboButton(int index) const { return *shopsbuttons[1 + index]; }
    void Announce(std::string text);
    void PlaySound(const Ref<AudioClip>& clip) const;

    Color color = Color::White(0);
};

}  // namespace lanternfall
