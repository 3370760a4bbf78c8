/*
 * Builds small scenes from their entries in the list of scenes. Except for the splash, which makes
 * its own object, each starts with `BeginFlatScene`, then adds scripts to the screen's root and
 * fills their fields. The `Read` functions take an entry's values without needing a scene.
 * How-to-play uses `HandlersOf` twice, with null scripts to declare the names and with real ones
 * to bind the buttons.
 */
#include "content/data/assets.h"
#include "content/screens/scene_basics.h"
#include "content/screens/screen_layout.h"
#include "content/screens/screen_names.h"
#include "content/screens/screen_scenes.h"
#include "game/splash_screen.h"
#include "game/world/decorations.h"
#include "gui/basic_dialog.h"
#include "overlay/open_feint_facade.h"
#include "overlay/scene_scripts.h"
#include "overlay/vorn_settings.h"
#include "platform/audio/audio.h"
#include "platform/ui/canvas.h"

namespace lanternfall {
namespace {

/// Shows one child of an object at a time, round and round.
class PageTurner : public Behaviour {
public:
    PageTurner(SceneObject& pages, CanvasText& counter, AudioSource& sound)
        : pages_(pages), counter_(counter), sound_(sound) {}

    // Shows the first page without the sound that `Turn` plays.
    void OnCreate() override { ShowPage(); }

    void Turn(int step) {
        // Adding the count keeps a step back from going below zero: with 3 pages, -1 from page 0
        // gives (0 - 1 + 3) % 3 = 2, the last. There must be at least one page.
        page_ = (page_ + step + Count()) % Count();
        sound_.Play();
        ShowPage();
    }

private:
    int Count() const { return static_cast<int>(pages_.GetTransform().Children().size()); }

    void ShowPage() {
        int index = 0;
        // Every direct child counts as a page, so nothing else may stand there. Pages are numbered
        // from 0 here and from 1 in the counter.
        for (Transform* page : pages_.GetTransform().Children()) page->Object().SetActive(index++ == page_);
        counter_.Text = std::to_string(page_ + 1) + " / " + std::to_string(Count());
    }

    SceneObject& pages_;
    CanvasText& counter_;
    AudioSource& sound_;
    int page_ = 0;
};

// One table serves both the check and the binding, so their names cannot drift apart.
Handlers HandlersOf(tutorials_Script* script, PageTurner* turner) {
    return {{"backtolevels", Calling(script, &tutorials_Script::backtolevels)},
            {"previous", Calling(turner, &PageTurner::Turn, -1)},
            {"next", Calling(turner, &PageTurner::Turn, 1)}};
}

// "loading" and "plain" declare no names, so their scenes can use the root but not `Find`.
ScreenLayout BeginFlatScene(std::string_view screen) {
    AddScreenCamera();
    return ScreenLayout::Load(screen);
}

}  // namespace

// Must list every name that `BuildHowToPlayScene` looks for, as `Find` throws for any other.
ScreenNames HowToPlayNames() {
    return {.Found = {"Loading", "Pages", "Counter"}, .Offered = HandlersOf(nullptr, nullptr)};
}

ScreenNames VendorGateNames() { return {.Found = {"Message"}}; }

SplashEntry ReadSplashEntry(const DataNode& entry) {
    using Appstore = VornSettings::Appstore;
    // The fade may not be zero because `BuildSplashScene` divides by it. The channel is bounded by
    // the enum's own value, as it is cast back to that enum.
    return {.Channel = entry["channel"].IntIn(0, static_cast<int>(Appstore::motorola)),
            .Next = entry["next"].Text(),
            .Fade = entry["fade"].FloatIn(0.01f, 10),
            .Hold = entry["hold"].FloatIn(0, 10)};
}

std::vector<std::string> ReadDialogPages(const DataNode& entry) {
    std::vector<std::string> pages;
    for (const DataNode& page : entry["pages"].Items()) pages.push_back(page.Text());
    return pages;
}

std::string ReadServiceStore(const DataNode& entry) { return entry["store"].Text(); }

void BuildSplashScene(const DataNode& entry) {
    const SplashEntry read = ReadSplashEntry(entry);
    AddLastingObjects();
    AddScreenCamera();
    SceneObject& object = SceneObject::Create("Splash");
    object.Add<VornSettings>().mAppstore = static_cast<VornSettings::Appstore>(read.Channel);
    auto& splash = object.Add<SplashScreen>();
    splash.levelToLoad = read.Next;
    splash.vornLogo = Assets::Picture("logo_publisher");
    splash.cpLogo = Assets::Picture("logo_studio");
    splash.mmLogo = Assets::Picture("logo_store");
    // Seconds become a rate: a fade of 0.5 gives a speed of 2.
    splash.fadeSpeed = 1 / read.Fade;
    splash.waitTime = read.Hold;
    splash.splashType = SplashScreen::SplashType::FadeOutThenLoadNextLevel;
}

void BuildHowToPlayScene(const DataNode&) {
    const ScreenLayout screen = BeginFlatScene("how_to_play");
    SceneObject& root = screen.Root();
    auto& script = root.Add<tutorials_Script>();
    script.loadingpanel = screen.Find("Loading");
    script.hlhhl = &AddInterfaceSound(root, "button");
    // `Find` throws rather than return null, so both results can be dereferenced at once.
    auto& turner = root.Add<PageTurner>(*screen.Find("Pages"), *screen.Find<CanvasText>("Counter"),
                                        AddInterfaceSound(root, "page"));
    AudioSource& music = AddMusic(root, "comics");
    music.Volume = 0.4f;
    music.PlaysByItself = true;
    // Comes last because the handlers need the script and the turner. They are copied into the
    // buttons, so they remain after `screen` is gone.
    screen.Bind(HandlersOf(&script, &turner));
}

void BuildVendorGateScene(const DataNode&) {
    const ScreenLayout screen = BeginFlatScene("vendor_gate");
    screen.Root().Add<Tegra2Only>().Message = screen.Find("Message");
}

void BuildLoadingScene(const DataNode&) {
    // The layout is a temporary, but its root belongs to the scene and stays valid.
    SceneObject& root = BeginFlatScene("loading").Root();
    root.Add<LogResources>();
    root.Add<loadtomain>();
}

void BuildDialogTestScene(const DataNode& entry) {
    SceneObject& root = BeginFlatScene("plain").Root();
    root.Add<Test>();
    const auto skin = std::make_shared<GuiSkin>();
    skin->LabelColor = Color::FromHex(0x1d1a2b);
    auto& dialog = root.Add<BasicDialog>();
    dialog._state = BasicDialog::State::Hide;
    dialog.textFont = skin->Font = Assets::Typeface("text");
    dialog.titleFont = Assets::Typeface("title");
    dialog.guiSkin = skin;
    dialog.dialogBG = Assets::Picture("dialog_frame");
    dialog.titleBG = Assets::Picture("dialog_title");
    dialog.texts = ReadDialogPages(entry);
}

void BuildServiceTestScene(const DataNode& entry) {
    BeginFlatScene("plain").Root().Add<OFTest>().appstore = ReadServiceStore(entry);
}

}  // namespace lanternfall
