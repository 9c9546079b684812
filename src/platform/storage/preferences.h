#pragma once

#include <optional>
#include <string>
#include <string_view>

inline namespace Engine {

/// Small values that last between runs, kept in the profile's "Preferences.json". A key holds one value of one kind;
/// asking for another kind gives the fallback. Changes are written by themselves soon after, and on pause and quit.
/// Main thread only.
namespace Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

/// A value of any kind, as text.
std::optional<std::string> Describe(std::string_view key);

/// Writes pending changes now. A failure is logged, gives false, and is tried again later.
bool Save();

/// Replaces all values with those in the profile. A damaged file is set aside and logged, and leaves none.
void Load();
/// Saves when a change has waited long enough. The frame calls it.
void Update(float realSeconds);

}  // namespace Preferences

}  // namespace Engine
