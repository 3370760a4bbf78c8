/*
 * Builds the screen that follows a level: a table of sprites run by `ScoreManager`, and over it a
 * canvas with a headline and a strip of buttons. `ScoreCanvas` reads the game's mode once at its
 * start to choose the headline and buttons, then copies the table's alpha to the canvas after each
 * update. Buttons go by name to the table, the strip or the canvas, so all three exist before the
 * layout is bound.
 */
#include "content/data/assets.h"
#include "content/screens/scene_basics.h"
#include "content/screens/screen_layout.h"
#include "content/screens/screen_names.h"
#include "content/screens/screen_scenes.h"
#include "core/layers.h"
#include "game/game.h"
#include "game/save_keys.h"
#include "game/score_manager.h"
#include "gui/sprites/sprite_ui.h"
#include "overlay/scene_scripts.h"
#include "platform/audio/audio.h"
#include "platform/ui/canvas.h"

namespace lanternfall {
namespace {

// The dojo is answered first, without a look at the level. Otherwise the scene's place in the list
// gives the number: the third has index 2 and yields "Chapter 3 cleared". A scene outside the list
// counts as a lesson.
std::string Headline(const Game& game) {
    if (game.GameType() == E_GameType::Survival) return "The run is over";
    const auto& chapters = Game::kChapterScenes;
    const auto chapter = std::find(chapters.begin(), chapters.end(), game.CurrentLevel);
    if (chapter == chapters.end()) return "Lesson learned";
    return Numbered("Chapter ", static_cast<int>(chapter - chapters.begin()) + 1) + " cleared";
}

/// Fits the canvas to the mode that was played, and lets it fade with the sprites below it.
class ScoreCanvas : public Behaviour {
public:
    // The parts are looked up once and kept as references, so the layout, the table and the strip
    // must outlive this behaviour.
    ScoreCanvas(const ScreenLayout& screen, const ScoreManager& score, levelcompleteScript& strip)
        : score_(score),
          strip_(strip),
          title_(*screen.Find<CanvasText>("Title")),
          fade_(*screen.Find<CanvasImage>("Fade")),
          home_(*screen.Find("StripHome")),
          next_(*screen.Find("StripNext")),
          rest_(*screen.Find("StripRest")) {}

    // Chapters show "StripHome" and "StripNext", and the dojo "StripHome" alone. The story shows
    // at most "StripRest", and the first tutorial none of the three.
    void Start() override {
        const Game& game = *Game::Instance;
        const E_GameType type = game.GameType();
        const bool inStory = type == E_GameType::SinglePlayer || type == E_GameType::FirstTimeTutorial;
        title_.Text = Headline(game);
        home_.SetActive(!inStory);
        next_.SetActive(type == E_GameType::ChapterOnly);
        // After the last chapter the slot is empty, and the only way on is the ending.
        rest_.SetActive(type == E_GameType::SinglePlayer && game.IsResumePossible(type));
    }

    void AfterUpdate() override { fade_.Tint.a = score_.currentAlpha; }

    /// The slot still names the last zone of the level just won; left so, a resume would play that again.
    void Rest() {
        Game& game = *Game::Instance;
        const SlotKeys keys(game.GameType());
        // If the next level is B, the slot becomes B at zone 0. This is written before
        // `mainmenulevel`, which leads away from the screen. The keys follow the present mode,
        // which is the story's whenever `Start` has shown the button.
        Preferences::SetString(keys.Level(), game.NextLevelToLoad);
        Preferences::SetInt(keys.GameZone(), 0);
        game.ClearStatistics();
        strip_.mainmenulevel();
    }

private:
    const ScoreManager& score_;
    levelcompleteScript& strip_;
    CanvasText& title_;
    CanvasImage& fade_;
    SceneObject& home_;
    SceneObject& next_;
    SceneObject& rest_;
};

ScoreManager& AddScoreTable() {
    SceneObject& object = SceneObject::Create("ScoreTable");
    auto& sprites = object.Add<SpriteUI>();
    // The same layer that `AddScreenCamera` leaves out of its camera's mask.
    sprites.UILayer = MaskOf(kSpriteGuiLayer);
    sprites.material = Resources::Load<Material>("Gui/Score");
    sprites.allocBlockSize = 64;
    AddInterfaceSound(object);
    auto& score = object.Add<ScoreManager>();
    score.DefaultSpriteUI = &sprites;
    score.ControlSounds = Assets::Sounds("button_big");
    return score;
}

// Null pointers will do when only the names are wanted, as in `ScoreScreenNames`.
Handlers HandlersOf(ScoreManager* score, levelcompleteScript* strip, ScoreCanvas* canvas) {
    return {{"continue", Calling(score, &ScoreManager::Continue)},
            {"nextlevel", Calling(strip, &levelcompleteScript::nextlevel)},
            {"mainmenulevel", Calling(strip, &levelcompleteScript::mainmenulevel)},
            {"rest", Calling(canvas, &ScoreCanvas::Rest)}};
}

}  // namespace

ScreenNames ScoreScreenNames() {
    return {
        .Found = {"Title", "Fade", "StripHome", "StripNext", "StripRest", "Strip/Money", "Loading", "Strip"},
        .Offered = HandlersOf(nullptr, nullptr, nullptr)};
}

void BuildScoreScene(const DataNode&) {
    AddLastingObjects();
    AddScreenCamera();
    ScoreManager& score = AddScoreTable();
    const ScreenLayout screen = ScreenLayout::Load("score");
    SceneObject& root = screen.Root();
    // The closing sound and the button sound have a source each on the root, so neither has to
    // give up its clip to the other.
    AddInterfaceSound(root, "level_done").PlaysByItself = true;

    auto& strip = root.Add<levelcompleteScript>();
    strip.totalscrre = screen.Find<CanvasText>("Strip/Money");
    strip.loadingpanel = screen.Find("Loading");
    strip.butsoundsplay = &AddInterfaceSound(root, "button");
    strip.winapnel = screen.Find("Strip");

    // Takes the table and the strip by reference, so it is added after both.
    auto& canvas = root.Add<ScoreCanvas>(screen, score, strip);
    screen.Bind(HandlersOf(&score, &strip, &canvas));
}

}  // namespace lanternfall
