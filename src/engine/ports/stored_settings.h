#pragma once

#include <string>
#include <string_view>

/// Small values that outlive the process: the members of the flat JSON object in "settings.json".
///
/// Each change is handed to `Storage` at once, so it keeps its place among the writes of other files;
/// setting the value that a key has already writes nothing. A key that is absent, or holds another type,
/// reads as the default.
namespace quoits::StoredSettings {

inline constexpr std::string_view kFileName = "settings.json";

bool HasKey(std::string_view key);

int GetInt(std::string_view key, int defaultValue = 0);
/// A whole number reads as a float too.
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});

void SetInt(std::string_view key, int value);
/// Raises an error for a value that is not finite.
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

void DeleteKey(std::string_view key);

}  // namespace quoits::StoredSettings
