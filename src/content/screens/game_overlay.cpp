/*
 * Loads the "overlay" layout, puts `inputman` on its root and hands it the panels, images, texts
 * and sounds that it works with. The buttons are bound last, by handler name, so that a press
 * reaches that same `inputman`. `OverlayNames` and `HintNames` repeat what the builders look up
 * and offer, so a name added to a builder belongs in its list too. Hints are a layout of their
 * own, loaded anew for each note under the overlay's "Hints".
 */
#include "content/screens/game_overlay.h"

#include "combatants/component_player.h"
#include "content/data/assets.h"
#include "content/screens/canvas_effects.h"
#include "content/screens/scene_basics.h"
#include "content/screens/screen_layout.h"
#include "content/screens/screen_names.h"
#include "overlay/inputman.h"
#include "platform/application.h"
#include "platform/ui/canvas.h"

namespace lanternfall {
namespace {

/// The five blows of a full combo and the unused first mark.
constexpr int kComboMarks = 6;
/// Until a stored health level says more.
constexpr float kBaseHealth = 50;

void LinkPanels(inputman& overlay, const ScreenLayout& screen) {
    overlay.failpanel = screen.Find("FailPanel");
    overlay.pausepanel = screen.Find("PausePanel");
    overlay.loadingpanel = screen.Find("Loading");
    overlay.watchVideoPanel = screen.Find("RevivePanel");
    overlay.fakeloadingatstart = screen.Find("Fade");
    overlay.fakejoy = screen.Find("StickBase");
    overlay.innerfakejoy = screen.Find("StickKnob");
}

void LinkStatus(inputman& overlay, const ScreenLayout& screen) {
    overlay.SpriteComboProgress = screen.Find<CanvasImage>("MarkX");
    overlay.SpriteComboProgress1 = screen.Find<CanvasImage>("MarkO");
    // The marks count from 0, "Mark0" to "Mark5", and are pushed in that order, so an index into
    // `letscheck` is also the number in the layout.
    for (int i = 0; i < kComboMarks; ++i)
        overlay.letscheck.push_back(screen.Find<CanvasImage>(Numbered("Mark", i)));
    overlay.moneyrealtime = screen.Find<CanvasText>("Status/Money");
    overlay.healthtext = screen.Find<CanvasText>("Status/Health");
    // The slider is added here, on a plain object of the layout, so its fill, direction and range
    // have to be set in code as well.
    overlay.healthslider = &screen.Find("HealthSlider")->Add<CanvasSlider>();
    overlay.healthslider->Fill = screen.Find<CanvasRect>("HealthSlider/Fill");
    overlay.healthslider->Upright = true;
    overlay.healthslider->SetMaxValue(kBaseHealth);
}

// `overlay` may be null when only the names are wanted, as in `OverlayNames`. Handlers made that
// way must not be called.
Handlers HandlersOf(inputman* overlay) {
    return {{"Xcomboxbutdown", Calling(overlay, &inputman::Xcomboxbutdown)},
            {"Xcombobutup", Calling(overlay, &inputman::Xcombobutup)},
            {"OcomboObutdown", Calling(overlay, &inputman::OcomboObutdown)},
            {"OcombObutup", Calling(overlay, &inputman::OcombObutup)},
            {"rollbutdown", Calling(overlay, &inputman::rollbutdown)},
            {"rollbutup", Calling(overlay, &inputman::rollbutup)},
            {"usebutdown", Calling(overlay, &inputman::usebutdown)},
            {"usebutup", Calling(overlay, &inputman::usebutup)},
            {"pausebutton", Calling(overlay, &inputman::pausebutton)},
            {"unpausebutton", Calling(overlay, &inputman::unpausebutton)},
            {"backtohome", Calling(overlay, &inputman::backtohome)},
            {"restartanotherbutton", Calling(overlay, &inputman::restartanotherbutton)},
            {"watchvediotogetrevive", Calling(overlay, &inputman::watchvediotogetrevive)},
            {"cancelwatchvediopanel", Calling(overlay, &inputman::cancelwatchvediopanel)}};
}

}  // namespace

ScreenNames OverlayNames() {
    ScreenNames names{.Found = {"FailPanel", "PausePanel", "Loading", "RevivePanel", "Fade", "StickBase",
                                "StickKnob", "MarkX", "MarkO", "Status/Money", "Status/Health", "HealthSlider",
                                "HealthSlider/Fill", "ButtonUse"},
                      .Offered = HandlersOf(nullptr)};
    for (int i = 0; i < kComboMarks; ++i) names.Found.push_back(Numbered("Mark", i));
    return names;
}

ScreenNames HintNames() { return {.Found = {"Words"}}; }

SceneObject& BuildGameOverlay() {
    const ScreenLayout screen = ScreenLayout::Load("overlay");
    SceneObject& root = screen.Root();
    auto& overlay = root.Add<inputman>();
    LinkPanels(overlay, screen);
    LinkStatus(overlay, screen);
    overlay.addios = &AddInterfaceSound(root);
    overlay.butonclip = Assets::Sound("button");
    // The condition sits on the root because it switches "ButtonUse" itself off and on. `Instance`
    // is tested first, since there may be no player to ask.
    root.Add<ShownWhile>(*screen.Find("ButtonUse"),
                         [] { return Player::Instance && Player::Instance->InUseMode(); });
    screen.Bind(HandlersOf(&overlay));
    return root;
}

// Notes share the parent "Hints", which makes them siblings, and `PassingNote` relies on that when
// a new one takes the place of the last.
SceneObject& BuildHintPanel(SceneObject& overlay, const std::string& text, const std::string& keyboardText) {
    const ScreenLayout hint = ScreenLayout::Load("hint", overlay.FindChild("Hints"));
    // With a keyboard but an empty `keyboardText`, the note keeps `text`.
    const bool namesKeys = Application::HasKeyboard() && !keyboardText.empty();
    hint.Find<CanvasText>("Words")->Text = namesKeys ? keyboardText : text;
    // Keeps the default of 8 seconds.
    hint.Root().Add<PassingNote>();
    return hint.Root();
}

}  // namespace lanternfall
