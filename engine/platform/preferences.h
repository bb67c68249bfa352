// Small values that outlast a run, kept in the data folder. They are written on `Save`, on pause and on quit.
#pragma once

#include <string>
#include <string_view>

namespace Engine::Preferences {

bool HasKey(std::string_view key);

// A key that is missing, or holds another kind of value, gives the fallback.
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

void DeleteKey(std::string_view key);
void DeleteAll();

/// Replaces the file in one step, if anything changed. A failure is logged, and the next call tries again.
void Save();

} // namespace Engine::Preferences
