/*
 * Passes each message with its level to a single replaceable sink, which at first prints warnings
 * and worse.
 */
#include "platform/log.h"

#include <cstdio>
#include <utility>

namespace lanternfall {
namespace {

// A local static is built on first use, so logging works even while other statics are being
// initialised.
Log::Sink& CurrentSink() {
    static Log::Sink sink = [](LogLevel level, std::string_view text) {
        if (level != LogLevel::Info) Log::Print(level, text);
    };
    return sink;
}

}  // namespace

void Log::Info(std::string_view text) { CurrentSink()(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { CurrentSink()(LogLevel::Warning, text); }
void Log::Missing(std::string_view text) { CurrentSink()(LogLevel::Missing, text); }
void Log::Error(std::string_view text) { CurrentSink()(LogLevel::Error, text); }

// `sink` must not be empty, as calling an empty `std::function` throws.
Log::Sink Log::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

void Log::Print(LogLevel level, std::string_view text) {
    // Indexed by the level's number, so the order must follow `LogLevel`.
    constexpr const char* kLabels[] = {"info", "warning", "missing", "error"};
    // The length is passed because a view need not end in a null.
    std::fprintf(stderr, "%s: %.*s\n", kLabels[static_cast<int>(level)], static_cast<int>(text.size()),
                 text.data());
}

std::string ToText(float value) {
    char text[32];
    // 0.1f gives "0.1", and 12345678 gives "1.234568e+07".
    std::snprintf(text, sizeof text, "%.7g", value);
    return text;
}

}  // namespace lanternfall
