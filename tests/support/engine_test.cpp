#include "support/engine_test.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/input/input_queue.h"
#include "platform/scene/scenes.h"

namespace lanternfall {

EngineTest::EngineTest()
    : previousSink_(Log::SetSink([this](LogLevel level, std::string_view text) {
          Logged.push_back({level, std::string(text)});
      })) {
    Restart();
}

EngineTest::~EngineTest() {
    engine_.reset();
    Log::SetSink(previousSink_);
}

void EngineTest::Restart(EngineOptions options) {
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

void EngineTest::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float limit) {
    for (int left = CeilToInt(limit / FrameSeconds); left > 0; --left) {
        if (condition()) return true;
        RunFrames();
    }
    return condition();
}

void EngineTest::Tap(Vector2 pixel) {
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

::testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

void WriteWithHole(const std::string& path, std::string_view head, std::uintmax_t gap, std::string_view tail) {
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << head;
        file.seekp(static_cast<std::streamoff>(head.size() + gap));
        file << tail;
    }
    // Seeking alone leaves no hole at the end.
    std::filesystem::resize_file(path, head.size() + gap + tail.size());
}

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "lanternfall-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::Path(std::string_view name) const { return std::filesystem::path(path_) / name; }

void TemporaryFolder::Write(std::string_view name, std::string_view text) const {
    std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path());
    std::ofstream(Path(name), std::ios::binary) << text;
}

std::string TemporaryFolder::Read(std::string_view name) const {
    std::ifstream file(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace lanternfall
