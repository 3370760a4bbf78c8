#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lanternfall {

/// `Missing` is a request for a clip or a resource that does not exist: play goes on, but data is at fault.
enum class LogLevel { Info, Warning, Missing, Error };

namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

void Info(std::string_view text);
void Warning(std::string_view text);
void Missing(std::string_view text);
void Error(std::string_view text);

/// Returns the sink that was set before. The first one prints all but `Info` to the standard error.
Sink SetSink(Sink sink);
/// Writes one line to the standard error.
void Print(LogLevel level, std::string_view text);

}  // namespace Log

/// The shortest usual form: "2", "0.25".
std::string ToText(float value);

}  // namespace lanternfall
