/*
 * Places, slides and lights up the touch controls on the sprite batch. `Start` creates a quad for
 * each control and then the highlights, and stores the handles in the layout records, from which
 * later calls fetch them through `Widgets`. Movements are picked by a mask of groups: the stick,
 * the combat buttons and the use button, of which the last two take turns. `On` follows `Show` and
 * `Hide` and decides whether button events are answered.
 */
#include "gui/gui_controls.h"

#include "combatants/component_player.h"
#include "core/mathfx.h"
#include "game/game.h"
#include "gui/fades.h"
#include "gui/gui_manager.h"
#include "gui/layout/controls_layout.h"
#include "overlay/inputman.h"
#include "platform/clock.h"
#include "platform/ui/canvas.h"

namespace lanternfall {
namespace {

constexpr float kSlideSeconds = 0.1f;
constexpr float kSwapDelay = 0.2f;
constexpr float kMenuButtonFadeSeconds = 0.2f;

// One bit for each group, so that masks combine: the stick with combat is 3, the stick with use is
// 5.
constexpr unsigned kStick = 1, kCombat = 2, kUse = 4;
constexpr unsigned kButtons = kCombat | kUse;
constexpr unsigned kAll = kStick | kButtons;

/// One control as it is laid out now.
struct Widget {
    unsigned Group;
    // A reference into the layout record, so what `Start` assigns to it is kept after this widget
    // is gone.
    Handle<Sprite>& Quad;
    /// Shown while the control is held; the knob has none.
    Handle<Sprite>* Highlight;
    Rect Area;
    AtlasCell Cell;
    Vector2 Home;

    Rect HomeArea() const { return {Home.x, Home.y, Area.Width, Area.Height}; }
    // The stick leaves to the left and the buttons to the right, each by its own width: on a
    // screen 960 wide a button of 100 goes to x = 1060, and a stick base of 150 goes to -150.
    Vector2 OffScreen() const {
        return {Group == kStick ? -Area.Width : static_cast<float>(Screen::Width()) + Area.Width, Area.y};
    }
};

Widget WidgetOf(unsigned group, GuiElementData& record, Handle<Sprite>& highlight, Vector2 home) {
    return {group, record.Sprite, &highlight, record.Area(), record.Cell(), home};
}

/// In the order of drawing.
std::array<Widget, 6> Widgets() {
    // Built anew on each call, so a position changed in the game takes effect at the next one. The
    // use button shares its home with the O button, which is why combat and use should not be home
    // together.
    const Game& game = *Game::Instance;
    return {WidgetOf(kCombat, GuiButtonX::Instance(), GuiButtonSelect::SpriteX, game.ButtonXPositon()),
            WidgetOf(kCombat, GuiButtonY::Instance(), GuiButtonSelect::SpriteO, game.ButtonOPositon()),
            WidgetOf(kUse, GuiButtonUse::Instance(), GuiButtonSelect::SpriteUse, game.ButtonOPositon()),
            WidgetOf(kCombat, GuiButtonRoll::Instance(), GuiButtonSelect::SpriteRoll, game.ButtonRPositon()),
            WidgetOf(kStick, GuiJoystick::Instance(), GuiButtonSelect::SpriteJoystick, game.JoystickPositon()),
            Widget{kStick, GuiJoystickHat::Sprite, nullptr, GuiJoystickHat::Area(), GuiJoystickHat::Cell,
                   game.JoystickHatPositon()}};
}

unsigned GroupsInPlay() {
    // Without a player the combat buttons count as in play.
    return kStick | (Player::Instance && Player::Instance->InUseMode() ? kUse : kCombat);
}

Sprite* MenuButton() { return GuiButtonInGameMenu::Instance().Sprite; }

Sprite* HighlightOf(PlayerControls::E_ButtonsName button) {
    switch (button) {
        case PlayerControls::E_ButtonsName::AttackX: return GuiButtonSelect::SpriteX;
        case PlayerControls::E_ButtonsName::AttackO: return GuiButtonSelect::SpriteO;
        case PlayerControls::E_ButtonsName::Roll: return GuiButtonSelect::SpriteRoll;
        case PlayerControls::E_ButtonsName::Use: return GuiButtonSelect::SpriteUse;
        default: return nullptr;
    }
}

}  // namespace

void GuiControls::Start(class GuiManager& manager) {
    Attach(manager);
    for (const Widget& widget : Widgets())
        widget.Quad = DefaultSpriteUI->AddElement(widget.HomeArea(), widget.Cell);
    GuiButtonInGameMenu::Instance().AddTo(*DefaultSpriteUI);
    // A second pass, so that the highlights are built after all the controls and thus drawn over
    // them.
    for (const Widget& widget : Widgets()) {
        if (widget.Highlight)
            *widget.Highlight = DefaultSpriteUI->AddElement(widget.HomeArea(), GuiButtonSelect::Cell);
    }
}

void GuiControls::Slide(unsigned groups, Place place, float time, float delay) const {
    for (const Widget& widget : Widgets()) {
        const Vector2 to = place == Place::Home ? widget.Home : widget.OffScreen();
        if (widget.Group & groups) Run(DefaultSpriteUI->MoveSprite(widget.Quad, time, delay, to));
    }
}

void GuiControls::Put(unsigned groups, Place place) const {
    for (const Widget& widget : Widgets()) {
        const Vector2 to = place == Place::Home ? widget.Home : widget.OffScreen();
        if (widget.Group & groups) DefaultSpriteUI->SetSpritePosition(widget.Quad, to);
    }
}

void GuiControls::HideHighlights(unsigned groups) const {
    for (const Widget& widget : Widgets()) {
        if (widget.Highlight && (widget.Group & groups)) DefaultSpriteUI->HideSprite(*widget.Highlight);
    }
}

void GuiControls::FadeIn() {
    Slide(GroupsInPlay(), Place::Home, kSlideSeconds);
    Run(Fades::ShowSprite(MenuButton(), kMenuButtonFadeSeconds));
}

void GuiControls::FadeOut() {
    Slide(GroupsInPlay(), Place::OffScreen, kSlideSeconds);
    Run(Fades::DisappearSprite(MenuButton(), kMenuButtonFadeSeconds));
}

void GuiControls::Show() {
    FadeIn();
    On = true;
}

void GuiControls::Hide() {
    FadeOut();
    On = false;
}

void GuiControls::Reset() {
    // Takes both button groups, since either may be at home.
    Slide(kAll, Place::OffScreen, 0);
    HideHighlights(kAll);
    DefaultSpriteUI->HideSprite(MenuButton());
}

void GuiControls::ResetControls() {
    HideHighlights(kAll);
    MoveKnob(Game::Instance->JoystickHatPositon());
}

void GuiControls::SwitchToUseMode() { SwapButtons(kCombat, kUse); }

void GuiControls::SwitchToCombatMode() { SwapButtons(kUse, kCombat); }

void GuiControls::SwapButtons(unsigned leaving, unsigned coming) const {
    Slide(leaving, Place::OffScreen, kSlideSeconds);
    // The leaving buttons need 0.1 s and the coming ones set out after 0.2 s, so the shared home
    // is empty before it is taken again.
    Slide(coming, Place::Home, kSlideSeconds, kSwapDelay);
    DefaultSpriteUI->ShowSprite(MenuButton());
    // Highlights do not slide with their quads; one still lit would stay behind at the home place.
    HideHighlights(kButtons);
}

void GuiControls::SwitchToIngameMenu() {
    for (const Widget& widget : Widgets()) {
        // The highlight needs no null check here: the knob, the one widget without any, belongs to
        // the stick.
        if (widget.Group & kButtons) HideSprites({widget.Quad, *widget.Highlight});
    }
    DefaultSpriteUI->HideSprite(MenuButton());
}

void GuiControls::JoystickDown() {
    DefaultSpriteUI->ShowSprite(GuiButtonSelect::SpriteJoystick);
    MoveKnob(Game::Instance->JoystickPositon());
}

void GuiControls::JoystickUpdate(Vector2 dir) {
    const Rect rest = GuiJoystickHat::Area();
    // Counted from the rest each time, so successive calls do not add up.
    MoveKnob(Vector2{rest.x, rest.y} + Game::Instance->ControlsJoystickOffset + dir);
}

void GuiControls::JoystickUp() {
    DefaultSpriteUI->HideSprite(GuiButtonSelect::SpriteJoystick);
    MoveKnob(Game::Instance->JoystickHatPositon());
}

// The overlay draws a knob of its own over this one.
void GuiControls::MoveKnob(Vector2 leftDown) const {
    DefaultSpriteUI->SetSpritePosition(GuiJoystickHat::Sprite, leftDown);
    if (!inputman::instance || !inputman::instance->innerfakejoy) return;
    const Rect base = GuiJoystick::Instance().Area();
    if (auto* knob = inputman::instance->innerfakejoy->Get<CanvasRect>()) {
        // A quarter of the base is added on each axis: with a base of 160 by 160 the overlay's
        // knob is placed 40 further along both than the sprite's corner.
        knob->SetScreenPosition(leftDown + Vector2{base.Width, base.Height} * 0.25f);
    }
}

void GuiControls::ButtonDown(PlayerControls::E_ButtonsName button) {
    if (On) DefaultSpriteUI->ShowSprite(HighlightOf(button));
}

void GuiControls::ButtonUp(PlayerControls::E_ButtonsName button) {
    if (!On) return;
    // A button without a highlight answers its release with a sound instead.
    if (Sprite* highlight = HighlightOf(button)) {
        DefaultSpriteUI->HideSprite(highlight);
    } else {
        GuiManager->PlayButtonSound();
    }
}

// Moves the quads at once, without a routine, and reads the positions again, so it can be called
// repeatedly while they are being changed.
void GuiControls::ShowForCustomize() { Put(kStick | kCombat, Place::Home); }

void GuiControls::HideAfterCustomize() {
    for (const Widget& widget : Widgets()) {
        // `Put` moves the quads alone, so the highlights, placed at `Start`, have to be brought to
        // the new home here.
        if (widget.Highlight) DefaultSpriteUI->SetSpritePosition(*widget.Highlight, widget.Home);
    }
    HideHighlights(kAll);
    Put(kStick | kCombat, Place::OffScreen);
}

Routine GuiControls::ChangeButtonSize(Sprite* s, float finalWidth, float Height, float speed) {
    const Vector2 start{s->width(), s->height()};
    // `speed` must be above zero, or the loop never ends. At 4 the change takes a quarter of a
    // second, and the cap at 1 makes the last step land on the final size.
    for (float progress = 0; progress < 1;) {
        progress = std::min(progress + speed * Time::Delta(), 1.0f);
        s->SetSizeXY(Mathfx::Sinerp(start.x, finalWidth, progress), Mathfx::Sinerp(start.y, Height, progress));
        co_await WaitForEndOfFrame();
    }
}

}  // namespace lanternfall
