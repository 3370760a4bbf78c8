/*
 * Steps an engine by hand inside a test, with frames of a fixed length and the log copied into a
 * list. `Record` reads a value between frames into a trace, `AtRates` repeats that at several
 * frame rates, and `Follows` and `ClosesEachFrame` judge the result. All running goes through
 * `FrameSeconds`, so a change to it affects every later wait. The rest writes files for tests in
 * folders that clean up after themselves.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/clock.h"
#include "platform/input/input_queue.h"
#include "platform/scene/scenes.h"

namespace lanternfall {

// The sink is in place before the engine starts, so lines from its start are captured too.
// `Logged` is declared ahead of `previousSink_` and therefore exists before the sink can write to
// it.
EngineTest::EngineTest()
    : previousSink_(Log::SetSink([this](LogLevel level, std::string_view text) {
          Logged.push_back({level, std::string(text)});
      })) {
    Restart();
}

EngineTest::~EngineTest() {
    // The engine goes first, so that what it logs while ending still reaches `Logged`. The sink
    // holds `this` and must be replaced before the object is gone.
    engine_.reset();
    Log::SetSink(previousSink_);
}

void EngineTest::Restart(EngineOptions options) {
    // Without this reset the new engine would be built while the old one is still alive, since the
    // assignment destroys the old one last.
    engine_.reset();
    engine_ = std::make_unique<Engine>(std::move(options));
}

void EngineTest::LoadScene(const std::string& name, std::function<void()> build) {
    Scenes::Add(name, std::move(build));
    engine_->LoadScene(name);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine_->Frame(FrameSeconds);
}

// Rounding matters: a quarter of a second at 60 frames is 15 frames, but the float quotient falls
// just below 15 and truncation would give 14.
void EngineTest::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float limit) {
    for (int left = CeilToInt(limit / FrameSeconds); left > 0; --left) {
        if (condition()) return true;
        RunFrames();
    }
    // The last frame may have met the condition, so it is asked once more.
    return condition();
}

Trace EngineTest::Record(const std::function<float()>& read, float seconds) {
    Trace trace;
    const float start = Time::SinceLevelLoad();
    // Counting down to zero inclusive gives one reading more than there are frames: 15 frames give
    // 16 readings.
    for (int left = static_cast<int>(std::lround(seconds / FrameSeconds)); left >= 0; --left) {
        trace.Times.push_back(Time::SinceLevelLoad() - start);
        trace.Values.push_back(read());
        if (left > 0) RunFrames();
    }
    return trace;
}

std::map<float, Trace> EngineTest::AtRates(std::initializer_list<float> rates,
                                           const std::function<Trace()>& run) {
    std::map<float, Trace> traces;
    for (const float rate : rates) {
        // The last rate stays in force after the return.
        FrameSeconds = 1 / rate;
        traces[rate] = run();
    }
    return traces;
}

void EngineTest::Tap(Vector2 pixel) {
    // An id of its own keeps this finger apart from those that a test presses with small ids.
    constexpr InputQueue::Pointer kTappingFinger = 1000;
    engine_->GetInput().Press(kTappingFinger, pixel);
    engine_->GetInput().Lift(kTappingFinger);
    RunFrames(2);
}

int EngineTest::CountLogged(std::string_view text) const {
    const auto contains = [&](const LogLine& line) { return line.Text.find(text) != std::string::npos; };
    return static_cast<int>(std::count_if(Logged.begin(), Logged.end(), contains));
}

std::vector<std::string> EngineTest::Problems() const {
    std::vector<std::string> problems;
    for (const LogLine& line : Logged) {
        if (line.Level >= LogLevel::Missing) problems.push_back(line.Text);
    }
    return problems;
}

// The trace must not be empty. With times 0, 0.1, 0.2 and values 0, 1, 3, a time of 0.15 finds `i`
// = 2 and a share of 0.5, which gives 2.
float Trace::At(float time) const {
    // Within a rounding of the clock of a frame's end, that frame's value: a blend of two would spoil a
    // comparison to the last bit.
    constexpr float kSameMoment = 1e-5f;
    // The first time strictly later than `time`. Where the scaled clock stood still and times
    // repeat, the last of the equal readings counts, and the division below never has a zero
    // divisor.
    const auto after = std::upper_bound(Times.begin(), Times.end(), time);
    const auto i = static_cast<std::size_t>(after - Times.begin());
    if (i > 0 && time - Times[i - 1] < kSameMoment) return Values[i - 1];
    if (i < Times.size() && Times[i] - time < kSameMoment) return Values[i];
    if (after == Times.begin()) return Values.front();
    if (after == Times.end()) return Values.back();
    const float share = (time - Times[i - 1]) / (Times[i] - Times[i - 1]);
    return Values[i - 1] + (Values[i] - Values[i - 1]) * share;
}

::testing::AssertionResult Follows(const Trace& trace, const Trace& reference, float tolerance) {
    std::size_t worst = 0;
    float worstGap = 0;
    // Past its end the reference would just repeat its last value, so the comparison stops there.
    for (std::size_t i = 0; i < trace.Times.size() && trace.Times[i] <= reference.Times.back(); ++i) {
        const float gap = std::abs(trace.Values[i] - reference.At(trace.Times[i]));
        if (gap <= worstGap) continue;
        worst = i;
        worstGap = gap;
    }
    if (worstGap <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at " << trace.Times[worst] << " s it is " << trace.Values[worst]
                                         << " where the reference is " << reference.At(trace.Times[worst]);
}

::testing::AssertionResult ClosesEachFrame(const Trace& trace, float goal, float share, float tolerance) {
    int moves = 0;
    for (std::size_t i = 1; i < trace.Values.size(); ++i) {
        const float before = trace.Values[i - 1];
        // Frames that leave the value alone are passed over, so it may start late or come to rest.
        // `moves` then catches a value that never changed.
        if (trace.Values[i] == before) continue;
        ++moves;
        // With a goal of 10 and a share of 0.25, a value at 0 must go to 2.5 and then to 4.375.
        const float expected = Lerp(before, goal, share);
        if (std::abs(trace.Values[i] - expected) > tolerance)
            return ::testing::AssertionFailure()
                   << "the frame that ends at " << trace.Times[i] << " s goes from " << before << " to "
                   << trace.Values[i] << ", not to " << expected;
    }
    if (moves > 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "it stays at " << trace.Values.front();
}

::testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

void WriteWithHole(const std::string& path, std::string_view head, std::uintmax_t gap, std::string_view tail) {
    {
        // The inner scope closes the file, so its buffer is written out before the size is set
        // below. With a head of 4 bytes, a gap of 100 and no tail, the file is 4 bytes long until
        // then and 104 after.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << head;
        file.seekp(static_cast<std::streamoff>(head.size() + gap));
        file << tail;
    }
    // Seeking alone leaves no hole at the end.
    std::filesystem::resize_file(path, head.size() + gap + tail.size());
}

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "lanternfall-XXXXXX") {
    // `mkdtemp` replaces the six X in place, so `path_` holds the real name afterwards.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// An empty name gives the folder itself with a trailing separator. An absolute name would replace
// the folder altogether.
std::string TemporaryFolder::Path(std::string_view name) const { return std::filesystem::path(path_) / name; }

void TemporaryFolder::Write(std::string_view name, std::string_view text) const {
    // A name such as "a/b.txt" gets its subfolder first, since opening a stream creates no
    // folders.
    std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path());
    std::ofstream(Path(name), std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string.
std::string TemporaryFolder::Read(std::string_view name) const {
    std::ifstream file(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace lanternfall
