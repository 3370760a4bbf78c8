/*
 * Builds a comic's controls from textured cards in canvas units, with an orthographic camera that
 * maps those units onto the screen. BuildComicControls() reads the clips once; each builder then
 * makes an animated object, hangs cards on it and gives it copies of its clips, and the ComixLevel
 * keeps pointers to the results. The level supplies the names of the turns and the layers of the
 * buttons, and its MaxPages must be set beforehand, because the counter is made from it. Cards
 * ignore depth, so whatever is built later covers what was built earlier.
 */
#include "content/comics/comic_controls.h"

#include "content/data/assets.h"
#include "content/screens/scene_basics.h"
#include "content/screens/screen_layout.h"
#include "content/shapes/object_clips.h"
#include "core/layers.h"
#include "game/comix_level.h"
#include "platform/animation/animation.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderers.h"
#include "platform/physics/colliders.h"
#include "platform/screen.h"
#include "platform/ui/canvas.h"

namespace lanternfall {
namespace {

// Everything here is in canvas units, from the middle of the screen's lower edge.
constexpr float kWidestPage = 1400;
constexpr float kRow = 52;
constexpr Vector2 kDigitSize{48, 64};
constexpr Rect kWholePicture{0, 0, 1, 1};

// The rectangle is centred on its object's origin. Each corner gives both a position and a point
// of the picture, so `part` cuts out a piece: {0.3, 0, 0.1, 1} shows the tenth of the picture that
// starts at 0.3.
Ref<Mesh> Card(Vector2 size, Rect part) {
    auto mesh = std::make_shared<Mesh>();
    for (const Vector2 corner : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
        mesh->Positions.push_back({(corner.x - 0.5f) * size.x, (corner.y - 0.5f) * size.y, 0});
        mesh->Uvs.push_back({part.x + corner.x * part.Width, part.y + corner.y * part.Height});
    }
    mesh->Indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

/// Cards cover each other in the order in which they are made.
SceneObject& AddCard(SceneObject& parent, std::string name, std::string_view picture, Vector2 size,
                     Rect part = kWholePicture) {
    SceneObject& card = parent.CreateChild(std::move(name));
    card.Layer = kSpriteGuiLayer;
    auto& renderer = card.Add<SkinnedMeshRenderer>();
    renderer.Mesh = Card(size, part);
    renderer.VisibilityBounds = {{}, {size.x, size.y, 1}};
    renderer.Material = std::make_shared<Material>(Surface{.MainTexture = Assets::Picture(picture),
                                                           .Blend = BlendMode::Alpha,
                                                           .Depth = DepthMode::Off,
                                                           .Lit = false,
                                                           .Fogged = false,
                                                           .TwoSided = true});
    return card;
}

/// A copy of its own for each player, under another name.
Ref<AnimationClip> Renamed(const AnimationClip& clip, std::string name) {
    // One clip is played under several names, so the name is set on a copy; renaming the shared
    // clip would change it for all its holders.
    auto copy = std::make_shared<AnimationClip>(clip);
    copy->Name = std::move(name);
    return copy;
}

/// An object that can play the clips, the first of them by default.
SceneObject& CreateAnimated(std::string name, Vector2 at, const std::vector<Ref<AnimationClip>>& clips = {}) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.GetTransform().SetPosition({at.x, at.y, 0});
    auto& animation = object.Add<Animation>();
    for (const Ref<AnimationClip>& clip : clips) animation.AddClip(Renamed(*clip, clip->Name));
    return object;
}

// The part's own clips go in before the turns, so that the first of them stays the default.
// Forward turns share one motion under different names, and so do backward turns; "ComixRewind" is
// the backward motion once more.
SceneObject& CreateBackground(const ComicClips& clips) {
    SceneObject& background = CreateAnimated("Background", {0, 410}, clips.Parts.at("background"));
    AddCard(background, "Leaf", "comic_leaf", {2400, 620});
    // Has no card: PageKeeper reads its local x to learn how far a turn has come.
    background.CreateChild("Cue");
    auto& animation = *background.Get<Animation>();
    for (const char* name : ComixLevel::AnimForward) animation.AddClip(Renamed(*clips.Forward, name));
    for (const char* name : ComixLevel::AnimBackward) animation.AddClip(Renamed(*clips.Backward, name));
    animation.AddClip(Renamed(*clips.Backward, "ComixRewind"));
    return background;
}

SceneObject& CreateStrip(const ComicClips& clips) {
    const float width = Canvas::kUnitsHigh * Screen::Aspect();
    SceneObject& strip = CreateAnimated("BackgroundButtons", {0, kRow}, clips.Parts.at("strip"));
    // 112 high around kRow = 52, so the ground runs from -4 to 108 and overlaps the screen's lower
    // edge.
    AddCard(strip, "Ground", "ink", {width + 2, 2 * kRow + 8});
    // Made after the ground, or the ground would cover it. Its centre is 3 - 52 = -49 from the
    // strip's, which is 3 above the screen's lower edge.
    AddCard(strip, "Line", "comic_line", {ComicPageWidth() - 24, 16})
        .GetTransform()
        .SetLocalPosition({0, 3 - kRow, 0});
    return strip;
}

/// Every such clip poses all the digits, or a turn that cuts another short would leave two showing.
Ref<AnimationClip> CountClip(const char* name, int from, int to, int digits) {
    constexpr float kSeconds = 0.4f;
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = name;
    clip->Length = kSeconds;
    for (int digit = 0; digit < digits; ++digit) {
        ObjectTrack& track = clip->Tracks.emplace_back();
        track.Path = Numbered("Digit", digit + 1);
        // The old digit narrows to nothing in the first half, and the new one widens in the
        // second. From 0 to 1, "Digit1" has the widths 1, 0, 0 and "Digit2" has 0, 0, 1. Where
        // from equals to, that digit stays at 1 throughout.
        track.Scale.Add(0, {digit == from ? 1.0f : 0, 1, 1});
        track.Scale.Add(kSeconds / 2, {digit == from && from == to ? 1.0f : 0, 1, 1}, Ease::In);
        track.Scale.Add(kSeconds, {digit == to ? 1.0f : 0, 1, 1}, Ease::Out);
    }
    return clip;
}

// The picture has ten cells: the digits 1 to 8, then "/ 8" in two.
void CreateCounter(ComixLevel& comic, const ComicClips& clips) {
    constexpr float kCell = 0.1f;
    comic.Counter = &CreateAnimated("Counter", {-52, kRow});
    auto& animation = *comic.Counter->Get<Animation>();
    // Added first and so the default: it shows the first digit and holds the others at width 0.
    animation.AddClip(CountClip("CounterIdle", 0, 0, comic.MaxPages));
    for (int page = 0; page < comic.MaxPages; ++page) {
        AddCard(*comic.Counter, Numbered("Digit", page + 1), "comic_digits", kDigitSize,
                {page * kCell, 0, kCell, 1});
        if (page == 0) continue;
        // A turn is filed under the lower of its two pages: entry 2 of either list joins pages 2
        // and 3, counted from 0.
        animation.AddClip(CountClip(ComixLevel::CountForward[page - 1], page - 1, page, comic.MaxPages));
        animation.AddClip(CountClip(ComixLevel::CountBackward[page - 1], page, page - 1, comic.MaxPages));
    }
    comic.Counter8 = &CreateAnimated("Counter8", {6, kRow}, clips.Parts.at("total"));
    AddCard(*comic.Counter8, "Face", "comic_digits", {2 * kDigitSize.x, kDigitSize.y},
            {8 * kCell, 0, 2 * kCell, 1});
}

struct ButtonFace {
    const char* Name;
    const char* Picture;
};

// The button's layer is its ID in ComixLevel, while its cards stay on the layer that AddCard()
// sets, the only one the flat camera draws. Several faces lie on the same spot, so the caller must
// leave just one of them active.
SceneObject* CreateButton(const char* name, int layer, float x, float width,
                          std::initializer_list<ButtonFace> faces, const ComicClips& clips) {
    constexpr float kHeight = 92;
    SceneObject& button = CreateAnimated(name, {x, kRow}, clips.Parts.at("button"));
    button.Layer = layer;
    button.Add<BoxCollider>().Size = {width, kHeight, 1};
    SceneObject& holder = button.CreateChild("Face");
    for (const ButtonFace& face : faces) AddCard(holder, face.Name, face.Picture, {width, kHeight});
    return &button;
}

// Half the canvas height as the orthographic size, with the camera raised by the same amount,
// makes one world unit one canvas unit and puts y = 0 on the screen's lower edge. Clearing depth
// only keeps the picture that is already drawn behind the controls.
void AddFlatCamera() {
    Camera& camera = AddScreenCamera();
    camera.Depth = 1;
    camera.Clear = Camera::ClearMode::DepthOnly;
    camera.CullingMask = MaskOf(kSpriteGuiLayer);
    camera.Orthographic = true;
    camera.OrthographicSize = Canvas::kUnitsHigh / 2;
    camera.GetTransform().SetPosition({0, Canvas::kUnitsHigh / 2, -10});
}

}  // namespace

float ComicPageWidth() { return std::min(Canvas::kUnitsHigh * Screen::Aspect(), kWidestPage); }

// Clips keep the order of the file, which decides each part's default. A part without clips gets
// no entry in Parts, and the builders' at() then throws.
ComicClips ReadComicClips(const DataNode& file) {
    ComicClips clips;
    for (const DataNode& part : file.Members()) {
        // These two are clips themselves, not parts that hold clips.
        if (part.Key() == "forward" || part.Key() == "backward") continue;
        for (const DataNode& clip : part.Members())
            clips.Parts[part.Key()].push_back(ReadObjectClip(clip.Key(), clip));
    }
    clips.Forward = ReadObjectClip("forward", file["forward"]);
    clips.Backward = ReadObjectClip("backward", file["backward"]);
    return clips;
}

// The strip must follow the background: the leaf is placed from 100 to 720 in height and the strip
// reaches 108, so the strip has to cover the leaf's lower edge.
void BuildComicControls(ComixLevel& comic) {
    const ComicClips clips = ReadComicClips(Assets::Read("comics/clips.json"));
    const float edge = ComicPageWidth() / 2;
    AddFlatCamera();
    comic.Background = &CreateBackground(clips);
    comic.BackgroundButtons = &CreateStrip(clips);
    CreateCounter(comic, clips);
    comic.ButtonRewind =
        CreateButton("ButtonRewind", ComixLevel::RewID, 64 - edge, 92, {{"Disc", "comic_rewind"}}, clips);
    comic.ButtonPrev =
        CreateButton("ButtonPrev", ComixLevel::PrevID, -140, 92, {{"Disc", "button_back"}}, clips);
    comic.ButtonNext =
        CreateButton("ButtonNext", ComixLevel::NextID, 158, 184, {{"Plate", "comic_next"}}, clips);
    // Its right side ends 16 short of the page's edge. Its left side, at edge - 200, meets the
    // next button's right side at 250 when the page is 900 wide.
    comic.ButtonGame = CreateButton("ButtonGame", ComixLevel::GameID, edge - 108, 184,
                                    {{"Skip", "comic_skip"}, {"Onward", "comic_onward"}}, clips);
}

}  // namespace lanternfall
