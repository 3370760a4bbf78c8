/*
 * Drives the installed content through simulated taps, on top of the engine fixture. A test loads
 * a scene with `Open` and names buttons to `Press`, which waits for each one, checks the layout of
 * the buttons in reach and taps the centre. The log outlives a restart of the engine, so a problem
 * from an earlier run still fails the test at its end.
 */
#pragma once

#include "content/content.h"
#include "platform/scene/scenes.h"
#include "platform/screen.h"
#include "platform/ui/canvas.h"
#include "support/engine_test.h"

namespace lanternfall {

/// The real scenes and assets, worked by touches. Every press also checks the buttons that are in reach.
class ScreenTest : public EngineTest {
public:
    ScreenTest() {
        FrameSeconds = 1.0f / 30;
        InstallContent("assets");
    }
    // This runs before the base destructor, while the log is still being captured. It has to be an
    // expectation, because gtest's fatal assertions return from a function and cannot stand in a
    // destructor.
    ~ScreenTest() override { EXPECT_EQ(Problems(), std::vector<std::string>{}); }

    void UseScreen(int width, bool keyboard = false) {
        Restart({.ScreenWidth = width, .HasKeyboard = keyboard});
        InstallContent("assets");
    }

    // A failed assertion leaves only this function; the calling test goes on.
    void Open(std::string_view scene) {
        ASSERT_TRUE(GetEngine().LoadScene(scene));
        RunFrames(2);
    }

    static bool CanPress(std::string_view name) {
        const SceneObject* object = SceneObject::Find(name);
        return object && object->Get<CanvasButton>() && object->Get<CanvasButton>()->CanBePressed();
    }

    bool WaitFor(std::string_view button) {
        return RunUntil([&] { return CanPress(button); });
    }
    bool Reaches(std::string_view scene) {
        return RunUntil([&] { return Scenes::ActiveName() == scene; });
    }

    void Press(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view name : buttons) {
            ASSERT_TRUE(WaitFor(name)) << name << " in " << Scenes::ActiveName();
            RunSeconds(0.25f);
            CheckButtons();
            // The rectangle is read after the wait, so the tap goes to where the button is by
            // then.
            Tap(CanvasRect::Of(*SceneObject::Find(name)).Center());
        }
    }

private:
    static void CheckButtons() {
        std::vector<const SceneObject*> earlier;
        for (const SceneObject* object : SceneObject::All()) {
            const auto* button = object->Get<CanvasButton>();
            if (!button || !button->CanBePressed()) continue;
            const Rect area = CanvasRect::Of(*object);
            // At a height of 720 the shorter side must measure at least 79.2 pixels.
            EXPECT_GE(std::min(area.Width, area.Height), 0.11f * Screen::Area().Height) << object->Name;
            EXPECT_NEAR(Shared(area, Screen::Area()), area.Width * area.Height, 1)
                << object->Name << " is cut off";
            for (const SceneObject* other : earlier) {
                EXPECT_EQ(Shared(area, CanvasRect::Of(*other)), 0)
                    << object->Name << " overlaps " << other->Name;
            }
            earlier.push_back(object);
        }
    }

    // Each side is clamped on its own: gaps of -10 and -20 would otherwise multiply to an overlap
    // of 200.
    static float Shared(const Rect& a, const Rect& b) {
        const float width = std::min(a.x + a.Width, b.x + b.Width) - std::max(a.x, b.x);
        const float height = std::min(a.y + a.Height, b.y + b.Height) - std::max(a.y, b.y);
        return std::max(width, 0.0f) * std::max(height, 0.0f);
    }
};

/// 4:3, 16:9 and 21:9.
inline constexpr int kScreenWidths[] = {960, 1280, 1680};

}  // namespace lanternfall
