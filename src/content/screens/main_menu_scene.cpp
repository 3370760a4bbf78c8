/*
 * Builds the main menu: the backdrop, the "main_menu" layout, the `MainMenu` behaviour with its
 * panels, and the shop. `MenuPanels` sits on the layout's root and switches the root's children,
 * so one panel is open at a time and the main panel returns when the others are closed. Buttons
 * reach `MainMenu`, `MenuPanels` or the shop through one table of named handlers, which is
 * completed by the shop before it is bound. Marks and resume buttons are not told of changes;
 * `ShownWhile` asks the saved state or the game again as it updates.
 */
#include "content/cast/cast.h"
#include "content/data/assets.h"
#include "content/screens/canvas_effects.h"
#include "content/screens/menu_backdrop.h"
#include "content/screens/menu_shop.h"
#include "content/screens/scene_basics.h"
#include "content/screens/screen_names.h"
#include "content/screens/screen_scenes.h"
#include "game/game.h"
#include "game/save_keys.h"
#include "gui/main_menu.h"
#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"

namespace lanternfall {
namespace {

bool CanResumeStory() { return Game::Instance->IsResumePossible(E_GameType::SinglePlayer); }

/// The chapters' slot keeps the choice: the game's own difficulty is also set by the dojo.
E_GameDifficulty ChosenDifficulty() {
    // The stored number is clamped before the cast, so -1 becomes 0 and a number above `Hard`
    // becomes `Hard`.
    const int stored = Preferences::GetInt(SlotKeys(E_GameType::ChapterOnly).Difficulty());
    return static_cast<E_GameDifficulty>(std::clamp(stored, 0, static_cast<int>(E_GameDifficulty::Hard)));
}

/// What `MainMenu` leaves to its scene: the story's and the dojo's panels, and bringing the main panel back.
/// It reaches the game through `Game::Instance`, because this scene's own copy is gone on a second visit.
class MenuPanels : public Behaviour {
public:
    explicit MenuPanels(MainMenu& menu) : menu_(menu) {}

    /// The main panel shows only alone: while it is on, the back key quits.
    void AfterUpdate() override {
        // Looks at the direct children of the screen's root only. The main panel is left out of
        // the test, or it would count as an open panel and switch itself off again on the next
        // update.
        const auto& panels = GetTransform().Children();
        menu_.mainmenupanel->SetActive(
            std::none_of(panels.begin(), panels.end(), [this](const Transform* panel) {
                return panel->Object().IsActiveSelf() && &panel->Object() != menu_.mainmenupanel;
            }));
    }

    // Shows `panel` and hides its siblings. Null matches no child, so it closes them all, and
    // `AfterUpdate` then brings the main panel back. A panel must be a direct child of the root to
    // be opened this way.
    void Open(SceneObject* panel) {
        Audio::PlayAt(panel ? menu_.SoundSubMenuIn : menu_.SoundSubMenuOut, menu_.GetTransform().Position());
        for (Transform* other : GetTransform().Children()) other->Object().SetActive(&other->Object() == panel);
    }

    // With a story to resume this only opens the warning. `StartNewStory` itself asks nothing, so
    // a button that could erase a story belongs here first.
    void AskForNewStory(SceneObject* warning) {
        if (CanResumeStory())
            Open(warning);
        else
            StartNewStory();
    }

    /// A first-time player's game would be the tutorial alone, followed by a story that opens with it again.
    void StartNewStory() {
        Preferences::SetInt(kFirstTimeKey, 1);
        // `Enter` takes a plain function pointer, so the lambda can capture nothing. The
        // difficulty is therefore read when the game starts, after the wait, and not at the press.
        Enter([](Game& game) { game.StartNewGame(ChosenDifficulty()); });
    }

    // `MainMenu` has its own routine for the tutorial, so it runs on the menu and does not pass
    // through `Enter`.
    void StartTutorial() {
        Open(menu_.loadingPanel);
        menu_.StartRoutine(menu_.StartTutorial());
    }

    /// The menu writes the choice to the present mode and to the chapters; the story is the other that has one.
    void ChooseDifficulty(void (MainMenu::*choose)()) {
        // The mode is put back because it also says which purse the shop serves. With the dojo's
        // purse chosen, a press on "Hard" writes to the story and the chapters, and the dojo's
        // mode is the present one again afterwards.
        const E_GameType present = Game::Instance->GameType();
        Game::Instance->SetGameType(E_GameType::SinglePlayer);
        (menu_.*choose)();
        Game::Instance->SetGameType(present);
    }

    // The routine runs on this behaviour, whose object is the root. `Open` switches only the
    // children, so the routine's own object stays on while the panels change.
    void Enter(void (*start)(Game&)) {
        Open(menu_.loadingPanel);
        StartRoutine(EnterAfterMusic(start));
    }

private:
    Routine EnterAfterMusic(void (*start)(Game&)) {
        // The fade is started beside this routine and not awaited. The game starts 0.3 seconds
        // later, however far the music has faded.
        menu_.StartRoutine(menu_.FadeOutMusic(4));
        co_await WaitForSeconds(0.3f);
        start(*Game::Instance);
    }

    MainMenu& menu_;
};

// The menu's object is a child of the listener and moves with it, so the panel sounds that are
// played at the menu's position stay with the ear while the camera drifts.
MainMenu& AddMenu(const ScreenLayout& screen, SceneObject& listener) {
    SceneObject& object = listener.CreateChild("MainMenu");
    AddMusic(object, "menu");
    auto& menu = object.Add<MainMenu>();
    menu.settingspanel = screen.Find("DifficultyPanel");
    menu.levelsmenu = screen.Find("ChapterPanel");
    menu.quit_panel = screen.Find("QuitPanel");
    menu.loadingPanel = screen.Find("Loading");
    menu.shoppanel = screen.Find("ShopPanel");
    menu.mainmenupanel = screen.Find("MainPanel");
    menu.SoundsButton = Assets::Sounds("button");
    menu.SoundMainMenuIn = menu.SoundSubMenuIn = Assets::Sound("menu_in");
    menu.SoundMainMenuOut = menu.SoundSubMenuOut = Assets::Sound("menu_out");
    return menu;
}

/// "Chapter1" for the first chapter's button.
std::string ChapterButton(int index) { return Numbered("Chapter", index + 1); }

/// The panels that the menu's buttons open, besides the menu's own.
struct OpenedPanels {
    SceneObject* Story = nullptr;
    SceneObject* Dojo = nullptr;
    SceneObject* EraseStory = nullptr;
};

// One row joins a difficulty to its mark, its handler's name and the `MainMenu` method that stores
// it. The handlers, the marks and the list of names are all made from these rows, so they cannot
// disagree.
struct Difficulty {
    E_GameDifficulty Level;
    /// Shown while it is the chosen one.
    const char* Mark;
    const char* Handler;
    void (MainMenu::*Choose)();
};

constexpr Difficulty kDifficulties[] = {
    {E_GameDifficulty::Easy, "Easy/Chosen", "easygame", &MainMenu::easygame},
    {E_GameDifficulty::Normal, "Normal/Chosen", "normalgame", &MainMenu::normalgame},
    {E_GameDifficulty::Hard, "Hard/Chosen", "hardgame", &MainMenu::hardgame}};

// The panels in `opened` are bound as they are at this call, so they must be found beforehand.
// `MainMenuNames` passes nulls because it needs the names alone; those handlers must not be
// called. The null for "close" is cast to give `Calling` the parameter type that `Open` expects.
Handlers HandlersOf(MainMenu* menu, MenuPanels* panels, const OpenedPanels& opened) {
    using Start = void (*)(Game&);
    Handlers handlers{{"mainmenusub", Calling(menu, &MainMenu::mainmenusub)},
                      {"backfromsetings", Calling(menu, &MainMenu::backfromsetings)},
                      {"levelmenusub", Calling(menu, &MainMenu::levelmenusub)},
                      {"closelevelPanel", Calling(menu, &MainMenu::closelevelPanel)},
                      {"quitgamepanel", Calling(menu, &MainMenu::quitgamepanel)},
                      {"closequitgame", Calling(menu, &MainMenu::closequitgame)},
                      {"yesquitgame", Calling(menu, &MainMenu::yesquitgame)},
                      {"StartResumeGamenew", Calling(menu, &MainMenu::StartResumeGamenew)},
                      {"close", Calling(panels, &MenuPanels::Open, static_cast<SceneObject*>(nullptr))},
                      {"open story", Calling(panels, &MenuPanels::Open, opened.Story)},
                      {"open dojo", Calling(panels, &MenuPanels::Open, opened.Dojo)},
                      {"new story", Calling(panels, &MenuPanels::AskForNewStory, opened.EraseStory)},
                      {"StartNewGame", Calling(panels, &MenuPanels::StartNewStory)},
                      {"StartTutorial", Calling(panels, &MenuPanels::StartTutorial)},
                      {"StartSurvivalMode", Calling(panels, &MenuPanels::Enter,
                                                    Start{[](Game& game) { game.StartSurvivalMode(); }})},
                      {"ResumeSurvivalMode", Calling(panels, &MenuPanels::Enter,
                                                     Start{[](Game& game) { game.ResumeSurvivalMode(); }})}};
    // Handlers count chapters from 0, while buttons and saved keys count from 1: "startchap 0"
    // belongs with "Chapter1" and `CompletedChapterKey(1)`.
    for (int i = 0; i < static_cast<int>(Game::kChapterScenes.size()); ++i)
        handlers[Numbered("startchap ", i)] = Calling(menu, &MainMenu::startchap, i);
    for (const Difficulty& difficulty : kDifficulties)
        handlers[difficulty.Handler] = Calling(panels, &MenuPanels::ChooseDifficulty, difficulty.Choose);
    return handlers;
}

// Buttons and locks are pushed in the order of `kChapterScenes`, so one index serves both lists
// and `startchap`.
void WireChapters(MainMenu& menu, const ScreenLayout& screen) {
    for (int i = 0; i < static_cast<int>(Game::kChapterScenes.size()); ++i) {
        const std::string name = ChapterButton(i);
        menu.levelbuttons.push_back(screen.Find<CanvasButton>(name));
        menu.lockiamges.push_back(screen.Find(name + "/Lock"));
        // Read once, while the scene is built. A chapter finished later shows its mark when the
        // menu is next built.
        screen.Find(name + "/Done")->SetActive(Preferences::GetInt(CompletedChapterKey(i + 1)) == 1);
    }
}

// The conditions sit on the root and not on the elements they switch, for a hidden element could
// not bring itself back.
void WireMarks(const ScreenLayout& screen) {
    screen.Root().Add<ShownWhile>(*screen.Find("ResumeStory"), CanResumeStory);
    screen.Root().Add<ShownWhile>(*screen.Find("ResumeDojo"),
                                  [] { return Game::Instance->IsResumePossible(E_GameType::Survival); });
    for (const Difficulty& difficulty : kDifficulties) {
        // The level is copied into the condition. `ChosenDifficulty` gives a single value, so at
        // most one of the three marks is on.
        screen.Root().Add<ShownWhile>(*screen.Find(difficulty.Mark),
                                      [level = difficulty.Level] { return ChosenDifficulty() == level; });
    }
}

}  // namespace

ScreenNames MainMenuNames() {
    ScreenNames names{
        .Found = {"DifficultyPanel", "ChapterPanel", "QuitPanel", "Loading", "ShopPanel", "MainPanel",
                  "StoryPanel", "DojoPanel", "EraseStoryPanel", "ResumeStory", "ResumeDojo"},
        .Offered = HandlersOf(nullptr, nullptr, {})};
    for (int i = 0; i < static_cast<int>(Game::kChapterScenes.size()); ++i) {
        // The empty part stands for the button itself, so the first chapter adds "Chapter1",
        // "Chapter1/Lock" and "Chapter1/Done".
        for (const char* part : {"", "/Lock", "/Done"}) names.Found.push_back(ChapterButton(i) + part);
    }
    for (const Difficulty& difficulty : kDifficulties) names.Found.push_back(difficulty.Mark);
    AddShopNames(names);
    return names;
}

// The game object comes before the menu's behaviours, which reach it through `Game::Instance` once
// they run. The table of handlers is bound last, because `WireMenuShop` still adds to it.
void BuildMainMenuScene(const DataNode&) {
    PreloadCast();
    AddLastingObjects();
    Camera& camera = AddScreenCamera();
    BuildMenuBackdrop(camera);
    const ScreenLayout screen = ScreenLayout::Load("main_menu");
    MainMenu& menu = AddMenu(screen, camera.Object());
    auto& panels = screen.Root().Add<MenuPanels>(menu);
    Handlers handlers = HandlersOf(&menu, &panels,
                                   {.Story = screen.Find("StoryPanel"),
                                    .Dojo = screen.Find("DojoPanel"),
                                    .EraseStory = screen.Find("EraseStoryPanel")});
    WireChapters(menu, screen);
    WireMarks(screen);
    WireMenuShop(screen, handlers);
    screen.Bind(handlers);
}

}  // namespace lanternfall
