// Any bytes as a level file: they are refused with a `DataError`, or give a scene that runs.
#include "content/levels/level.h"

#include "content/content.h"
#include "content/data/data_node.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene/scenes.h"

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

// Changing bytes blindly seldom gets past the JSON parser, so most changes swap one number for another.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    constexpr const char* kNumbers[] = {"0", "0.001", "1", "2", "3.5", "7", "19", "60", "300", "99999"};
    lanternfall::RandomSource random(seed);
    std::string text(data, size);
    const std::size_t first = text.find_first_of("0123456789", random.Range(0, static_cast<int>(size)));
    if (first == std::string::npos || random.Range(0, 3) == 0) return LLVMFuzzerMutate(data, size, maxSize);
    text.replace(first, text.find_first_not_of("0123456789.", first) - first,
                 kNumbers[random.Range(0, std::size(kNumbers))]);
    return text.copy(data, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace lanternfall;
    Log::SetSink([](LogLevel, std::string_view) {});
    try {
        const DataNode file = DataNode::Parse({data, size}, "fuzzed.json");
        Engine engine;
        InstallContent("assets");
        Scenes::Add("fuzzed", [&] { BuildLevel(file); });
        engine.LoadScene("fuzzed");
        for (int frame = 0; frame < 4; ++frame) engine.Frame(0.1f);
    } catch (const DataError&) {
        // The clear refusal that was asked for.
    }
    return 0;
}
