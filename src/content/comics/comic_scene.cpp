/*
 * Puts a comic's scene together and keeps its picture and caption in step with the page that
 * ComixLevel is on. BuildComicScene() checks the script, creates the level, has its controls built
 * and only then adds PageKeeper, which looks up objects among those controls. From then on
 * PageKeeper compares the level's page with the one shown after each update, and swaps the picture
 * behind the leaf.
 */
#include "content/comics/comic_scene.h"

#include "content/comics/comic_controls.h"
#include "content/comics/tableau.h"
#include "content/data/assets.h"
#include "content/screens/scene_basics.h"
#include "content/screens/screen_layout.h"
#include "content/screens/screen_names.h"
#include "core/layers.h"
#include "game/comix_level.h"
#include "platform/audio/audio.h"
#include "platform/graphics/camera.h"
#include "platform/ui/canvas.h"

namespace lanternfall {
namespace {

/// Keeps the picture and the caption on the comic's page. Only one picture exists at a time, and it is
/// exchanged while the turning leaf hides it.
class PageKeeper : public Behaviour {
public:
    PageKeeper(const ComixLevel& comic, DataNode pages, Camera& camera, CanvasText& caption)
        : comic_(comic),
          pages_(std::move(pages)),
          camera_(camera),
          caption_(caption),
          cue_(comic.Background->FindChild("Cue")->GetTransform()) {
        Show(0);
    }

    // The test is cue >= 0 because a frame can step over the exact middle, say from -0.1 to 0.15.
    // The caption fades with the distance from it: at -0.5 its alpha is 0.5, at 0 it is gone.
    void AfterUpdate() override {
        const float cue = cue_.LocalPosition().x;
        if (shown_ != comic_.CurrentPage && cue >= 0) Show(comic_.CurrentPage);
        caption_.Tint.a = std::abs(cue);
    }

private:
    void Show(int page) {
        if (tableau_) tableau_->Destroy();
        shown_ = page;
        const ComicPage read = ReadComicPage(pages_.At(page));
        tableau_ = &BuildTableau(read, camera_);
        caption_.Text = read.Text;
        // Pages count from 0, so of eight pages number 7 is the last and offers "Onward" instead
        // of "Skip".
        const bool last = page + 1 == comic_.MaxPages;
        comic_.ButtonGame->FindChild("Face/Skip")->SetActive(!last);
        comic_.ButtonGame->FindChild("Face/Onward")->SetActive(last);
    }

    const ComixLevel& comic_;
    DataNode pages_;
    Camera& camera_;
    CanvasText& caption_;
    const Transform& cue_;
    SceneObject* tableau_ = nullptr;
    int shown_ = 0;
};

CanvasText& BuildFrame(const std::string& title) {
    const ScreenLayout screen = ScreenLayout::Load("comic");
    screen.Find<CanvasRect>("Page")->Size.x = ComicPageWidth();
    screen.Find<CanvasText>("Title")->Text = title;
    return *screen.Find<CanvasText>("Caption");
}

}  // namespace

// These are the names that BuildFrame() looks up; change both together.
ScreenNames ComicFrameNames() { return {.Found = {"Page", "Title", "Caption"}}; }

DataNode ReadComicScript(const DataNode& script) {
    script.AllowOnly({"title", "pages"});
    // Read only as a check; the result is dropped.
    script["title"].Text();
    // There are clips for the turns between eight pages, and for no more.
    if (std::ssize(script["pages"].Items()) != std::ssize(ComixLevel::AnimForward) + 1)
        script["pages"].Fail("eight pages");
    return script["pages"];
}

void BuildComicScene(const DataNode& entry) {
    const DataNode script = Assets::Read("comics/" + entry["script"].Text() + ".json");
    // Checked before any object is created, so a wrong page count stops the build early.
    const DataNode pages = ReadComicScript(script);
    AddLastingObjects();
    SceneObject& object = SceneObject::Create("Comic");
    AudioSource& music = AddMusic(object, "comics");
    music.Volume = 0;
    music.PlaysByItself = true;
    object.Add<ComixLevelHD>();
    auto& comic = object.Add<ComixLevel>();
    comic.NextLevel = entry["next"].Text();
    comic.NextPage = Assets::Sounds("page");
    BuildComicControls(comic);

    auto& camera = SceneObject::Create("PictureCamera").Add<Camera>();
    // The complement of the flat camera's mask, so the controls are not drawn a second time in the
    // picture.
    camera.CullingMask = ~MaskOf(kSpriteGuiLayer);
    object.Add<PageKeeper>(comic, pages, camera, BuildFrame(script["title"].Text()));
}

}  // namespace lanternfall
