#pragma once

#include <gmock/gmock.h>

#include "game/game.h"
#include "gui/sprites/sprite_ui.h"
#include "platform/audio/audio.h"
#include "platform/graphics/material.h"
#include "platform/services/java_bridge.h"
#include "platform/ui/canvas.h"
#include "support/engine_test.h"

namespace lanternfall {

/// A test of a screen, with the means to build one by hand and to see what it shows.
class GuiTest : public EngineTest {
public:
    /// Restarts the engine at that size.
    void UseScreen(int width, int height);
    /// As `LoadScene`, with a `Game` in the scene, and runs the starts. A name keeps its first builder.
    void StartScene(const std::string& name, std::function<void()> build);
    /// A scene that only shows that it was reached.
    static void AddEmptyScene(const std::string& name);

    void Click(const CanvasButton& button);
    /// The texts of the last frame's canvas and immediate-mode GUI.
    std::vector<std::string> DrawnTexts();
    /// Taps where the last frame drew that text.
    void TapText(std::string_view text);
    /// Runs frames and gives the names of the sounds that they start.
    std::vector<std::string> SoundsOfFrames(int count);
    /// The same for a tap.
    std::vector<std::string> SoundsOfTap(Vector2 pixel);
};

Ref<const Texture> MakePicture(int width = 1024, int height = 1024);
Ref<Material> MakeAtlas();
Ref<AudioClip> MakeSound(std::string name);
/// A batch with a 1024 x 1024 atlas on a new object.
SpriteUI& AddSpriteUi();

/// Where the batch's mesh, as last uploaded, has the quad on the screen; all zero for one that draws nothing.
Rect PixelsOf(const Sprite* sprite);
/// The left column and the bottom row of the quad's picture, from the mesh likewise.
Vector2 TexelOf(const Sprite* sprite);
/// For `EXPECT_TRUE`.
::testing::AssertionResult IsNear(const Rect& actual, const Rect& expected);

SceneObject& AddCanvas();
/// An inactive panel with an image.
SceneObject& AddPanel(SceneObject& parent);
/// A button in a place of its own on the screen; there are 48.
CanvasButton& AddButton(SceneObject& parent, int place, std::function<void()> onClick);

/// A Java bridge that writes each call down, as "Class.method(arguments)".
class RecordingBridge : public JavaBridge {
public:
    /// Makes a new one the engine's bridge.
    static std::shared_ptr<RecordingBridge> Install();

    std::vector<std::string> Calls;
    JavaValue Answer;
    int OpenReferences = 0;

    JavaRef FindClass(std::string_view name) override;
    JavaRef NewObject(std::string_view className, const JavaArguments& arguments) override;
    JavaValue CallStatic(JavaRef javaClass, std::string_view method, const JavaArguments& arguments) override;
    JavaRef GetStaticObject(JavaRef javaClass, std::string_view field) override;
    void SetStatic(JavaRef javaClass, std::string_view field, const JavaValue& value) override;
    void ClearException() override { Calls.push_back("clear"); }
    void Release(JavaRef) override { --OpenReferences; }

private:
    JavaRef Open(std::string name);
    std::string Describe(const JavaArguments& arguments) const;

    std::vector<std::string> names_{"null"};
};

}  // namespace lanternfall
