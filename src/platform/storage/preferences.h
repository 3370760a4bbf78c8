#pragma once

#include <string>
#include <string_view>

/// The key-value store that lasts between runs. An absent key, or a value of another type, gives the default.
namespace lanternfall::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
/// The whole store as it is written: one flat JSON object.
std::string Text();

}  // namespace lanternfall::Preferences
