#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/math/vector.h"

namespace lanternfall {

/// A test with an engine of its own, at 1280 x 720 and 60 frames a second, and the log captured.
class EngineTest : public ::testing::Test {
public:
    struct LogLine {
        LogLevel Level;
        std::string Text;
    };

    EngineTest();
    ~EngineTest() override;

    Engine& GetEngine() { return *engine_; }
    /// Ends the engine and starts a new one, as a new run of the program would.
    void Restart(EngineOptions options = {});
    /// Adds a scene and loads it. Its creation callbacks have run; its starts wait for the next frame.
    void LoadScene(const std::string& name, std::function<void()> build);

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Runs until the condition holds; false when it still does not after that many unscaled seconds.
    bool RunUntil(const std::function<bool()>& condition, float limit = 10);
    /// Puts a finger down for a frame and lifts it for another.
    void Tap(Vector2 pixel);

    /// How many lines contain the text.
    int CountLogged(std::string_view text) const;
    /// The errors and the missing assets.
    std::vector<std::string> Problems() const;

    float FrameSeconds = 1.0f / 60;
    std::vector<LogLine> Logged;

private:
    Log::Sink previousSink_;
    std::unique_ptr<Engine> engine_;
};

/// For `EXPECT_TRUE`.
::testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f);

/// Writes `head`, then `gap` bytes of zeros that take no room on disk, then `tail`: a file of gigabytes in a
/// moment.
void WriteWithHole(const std::string& path, std::string_view head, std::uintmax_t gap,
                   std::string_view tail = {});

/// A new empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::string Path(std::string_view name = {}) const;
    void Write(std::string_view name, std::string_view text) const;
    std::string Read(std::string_view name) const;

private:
    std::string path_;
};

}  // namespace lanternfall
