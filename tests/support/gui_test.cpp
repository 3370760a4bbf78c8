/*
 * Builds small screens in code, taps them and reads back what the engine drew, played or sent to
 * Java. Texts come from the last frame's draw list, quads from the mesh of the sprite batch and
 * sounds from the commands of each frame, so a frame has to run before a change can be seen.
 * `RecordingBridge` plays the Java side: its references are indices into a list of names, from
 * which it turns each call into text that a test can compare.
 */
#include "support/gui_test.h"

#include "core/layers.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/renderers.h"
#include "platform/input/input_queue.h"
#include "platform/scene/scenes.h"
#include "platform/services/services.h"

namespace lanternfall {
namespace {

// The sprites of a batch share this one mesh, so callers pick out a quad by the vertex indices
// that the sprite holds.
const Mesh& MeshOf(const Sprite* sprite) { return *sprite->manager()->Object().Get<MeshRenderer>()->Mesh; }

}  // namespace

void GuiTest::UseScreen(int width, int height) { Restart({.ScreenWidth = width, .ScreenHeight = height}); }

void GuiTest::StartScene(const std::string& name, std::function<void()> build) {
    // The builder is copied into the lambda, because the scene keeps it after this call. `Game` is
    // created before anything that the test adds.
    LoadScene(name, [build] {
        SceneObject::Create("Game").Add<Game>();
        build();
    });
    RunFrames();
}

void GuiTest::AddEmptyScene(const std::string& name) {
    Scenes::Add(name, [] {});
}

void GuiTest::Click(const CanvasButton& button) { Tap(CanvasRect::Of(button.Object()).Center()); }

std::vector<std::string> GuiTest::DrawnTexts() {
    const DrawList& list = GetEngine().GetDrawList();
    std::vector<std::string> texts;
    for (const ScreenDraw& draw : list.Screen) {
        // Draws without text, such as plain pictures, are left out.
        if (draw.TextLength > 0) texts.emplace_back(list.TextOf(draw));
    }
    return texts;
}

void GuiTest::TapText(std::string_view text) {
    const DrawList& list = GetEngine().GetDrawList();
    for (const ScreenDraw& draw : list.Screen) {
        // The whole text must match, and the first match in drawing order is taken.
        if (list.TextOf(draw) != text) continue;
        Tap(draw.Area.Center());
        // With the two frames of `Tap` this makes three. The loop ends here because those frames
        // draw anew, and `draw` must not be used after them.
        return RunFrames();
    }
    ADD_FAILURE() << "not on the screen: " << text;
}

std::vector<std::string> GuiTest::SoundsOfFrames(int count) {
    std::vector<std::string> names;
    for (int frame = 0; frame < count; ++frame) {
        RunFrames();
        // The commands belong to the frame just run, so they are collected before the next one.
        for (const SoundCommand& command : GetEngine().GetSoundFrame().Commands) {
            if (command.What == SoundCommand::Kind::Start) names.push_back(command.Clip->Name);
        }
    }
    return names;
}

std::vector<std::string> GuiTest::SoundsOfTap(Vector2 pixel) {
    // `Tap` is no use here: it runs the frames itself, and the sounds of its first frame would go
    // unread.
    GetEngine().GetInput().Press(0, pixel);
    GetEngine().GetInput().Lift(0);
    return SoundsOfFrames(2);
}

// The picture has a size and no pixels, which is enough for working out layout and texture
// coordinates.
Ref<const Texture> MakePicture(int width, int height) {
    auto picture = std::make_shared<Texture>();
    picture->Width = width;
    picture->Height = height;
    return picture;
}

Ref<Material> MakeAtlas() { return std::make_shared<Material>(Surface{.MainTexture = MakePicture()}); }

Ref<AudioClip> MakeSound(std::string name) {
    auto sound = std::make_shared<AudioClip>();
    sound->Name = std::move(name);
    sound->Length = 60;
    return sound;
}

SpriteUI& AddSpriteUi() {
    SpriteUI& batch = SceneObject::Create("Sprites").Add<SpriteUI>();
    batch.UILayer = MaskOf(kSpriteGuiLayer);
    batch.material = MakeAtlas();
    return batch;
}

Rect PixelsOf(const Sprite* sprite) {
    const Vector3 low = MeshOf(sprite).Positions[sprite->mv2];
    const Vector3 high = MeshOf(sprite).Positions[sprite->mv4];
    // A quad that draws nothing has its corners in one point. Without this check it would come out
    // as an empty rectangle at some place on the screen, not as all zeros.
    if (low == high) return {};
    // The mesh is laid out around the middle of the screen. At 1280 x 720 a corner at (-640, -360)
    // becomes (0, 0).
    const Vector2 center = Screen::Area().Center();
    return {low.x + center.x, low.y + center.y, high.x - low.x, high.y - low.y};
}

Vector2 TexelOf(const Sprite* sprite) {
    const Vector2 uv = MeshOf(sprite).Uvs[sprite->uv2];
    // Texture coordinates count from the bottom and rows from the top, hence the flip: (0.25,
    // 0.75) gives column 256 and row 256. The factor fits the default size of `MakePicture`, which
    // `MakeAtlas` uses.
    return Vector2{uv.x, 1 - uv.y} * 1024;
}

::testing::AssertionResult IsNear(const Rect& actual, const Rect& expected) {
    if (Distance(Vector2{actual.x, actual.y}, {expected.x, expected.y}) < 0.01f &&
        Distance(Vector2{actual.Width, actual.Height}, {expected.Width, expected.Height}) < 0.01f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "it is " << actual.Width << " x " << actual.Height << " at " << actual.x << ", " << actual.y;
}

SceneObject& AddCanvas() { return SceneObject::Create("Canvas").Add<Canvas>().Object(); }

SceneObject& AddPanel(SceneObject& parent) {
    SceneObject& panel = parent.CreateChild("Panel");
    panel.Add<CanvasImage>();
    panel.SetActive(false);
    return panel;
}

CanvasButton& AddButton(SceneObject& parent, int place, std::function<void()> onClick) {
    SceneObject& object = parent.CreateChild("Button");
    CanvasRect& rect = object.Add<CanvasRect>();
    // With anchors and pivot all at zero, the offset runs from the parent's corner to the button's
    // own.
    rect.AnchorMin = rect.AnchorMax = rect.Pivot = {};
    // Eight places make a row, so place 10 lies at (200, 100). Steps of 100 and a size of 90 leave
    // a gap of 10 between neighbours.
    rect.Offset = Vector2{static_cast<float>(place % 8), static_cast<float>(place / 8)} * 100;
    rect.Size = {90, 90};
    CanvasButton& button = object.Add<CanvasButton>();
    button.OnClick = std::move(onClick);
    return button;
}

std::shared_ptr<RecordingBridge> RecordingBridge::Install() {
    auto bridge = std::make_shared<RecordingBridge>();
    Services::Current().Java = bridge;
    return bridge;
}

// Index 0 is taken by "null" from the start, so the first reference opened is 1. Names stay in the
// list after a release, which keeps every index valid for later descriptions.
JavaRef RecordingBridge::Open(std::string name) {
    ++OpenReferences;
    names_.push_back(std::move(name));
    return {static_cast<int>(names_.size()) - 1};
}

JavaRef RecordingBridge::FindClass(std::string_view name) {
    // Keeps what follows the last dot, so "java.lang.String" becomes "String". Without a dot
    // `rfind` gives `npos`, adding one wraps to zero, and the whole name stays.
    return Open(std::string(name.substr(name.rfind('.') + 1)));
}

JavaRef RecordingBridge::NewObject(std::string_view className, const JavaArguments& arguments) {
    const JavaRef object = FindClass(className);
    // `FindClass` has just put the class name at the end of the list, so the arguments go onto
    // this object's entry. It then reads like "Point(1, 2)" wherever it is passed on.
    names_.back() += Describe(arguments);
    return object;
}

// Every method gets the same `Answer`, so a test sets it before the call that should receive it.
JavaValue RecordingBridge::CallStatic(JavaRef javaClass, std::string_view method,
                                      const JavaArguments& arguments) {
    Calls.push_back(names_[javaClass.Id] + "." + std::string(method) + Describe(arguments));
    return Answer;
}

JavaRef RecordingBridge::GetStaticObject(JavaRef, std::string_view field) { return Open(std::string(field)); }

// An assignment is recorded as a call whose method is the field with an equals sign, such as
// "Class.field=(true)".
void RecordingBridge::SetStatic(JavaRef javaClass, std::string_view field, const JavaValue& value) {
    CallStatic(javaClass, std::string(field) + "=", {value});
}

// A value holds one type at a time, so at most one of these tests adds text. The marks keep types
// apart: the values true, a 64-bit 7 and the string a give "(true, 7L, 'a')", and no arguments
// give "()".
std::string RecordingBridge::Describe(const JavaArguments& arguments) const {
    std::string text;
    for (const JavaValue& value : arguments) {
        if (!text.empty()) text += ", ";
        if (const auto* flag = std::get_if<bool>(&value)) text += *flag ? "true" : "false";
        if (const auto* number = std::get_if<std::int32_t>(&value)) text += std::to_string(*number);
        if (const auto* number = std::get_if<std::int64_t>(&value)) text += std::to_string(*number) + "L";
        if (const auto* number = std::get_if<float>(&value)) text += ToText(*number) + "f";
        if (const auto* string = std::get_if<std::string>(&value)) text += "'" + *string + "'";
        if (const auto* reference = std::get_if<JavaRef>(&value)) text += names_[reference->Id];
    }
    return "(" + text + ")";
}

}  // namespace lanternfall
