#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/math/vector.h"

namespace lanternfall {

/// A value read at the end of each frame, against the scaled seconds since the recording began.
struct Trace {
    std::vector<float> Times;
    std::vector<float> Values;

    /// Linear between two frames; at a frame, and before the first or after the last, that frame's value.
    float At(float time) const;
};

/// For `EXPECT_TRUE`: at each of its frames that the reference spans, the trace keeps within `tolerance` of it.
::testing::AssertionResult Follows(const Trace& trace, const Trace& reference, float tolerance);
/// For `EXPECT_TRUE`: every frame that moves the value closes `share` of what is left of its gap to `goal`, as
/// an easing of a fixed share a frame does; and some frame does move it.
::testing::AssertionResult ClosesEachFrame(const Trace& trace, float goal, float share, float tolerance);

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
    /// Runs that many unscaled seconds, and reads the value before the first frame and after each.
    Trace Record(const std::function<float()>& read, float seconds);
    /// What `run` records at each rate, in frames a second.
    std::map<float, Trace> AtRates(std::initializer_list<float> rates, const std::function<Trace()>& run);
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
