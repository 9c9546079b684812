#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/files.h"

inline namespace Engine {

/// The deployment settings: server addresses, identifiers and keys. The defaults are the resource "Settings.json", a
/// flat object of texts, and `--settings` names a file of the same form that overrides them key by key.
namespace Settings {

/// Empty when the key is not set.
std::string Get(std::string_view key);
std::optional<std::string> Find(std::string_view key);

/// Overrides one key for this run.
void Set(std::string_view key, std::string_view value);

/// Takes the keys of the document that have no value yet.
Status AddDefaults(std::string_view json);
/// Takes every key of the file, or none when it cannot be read, or when it holds a key that has no default and is not
/// among `moreKeys`, or a value that is no text, as every default is. The failure is a line fit for the user.
Status Override(const FilePath& file, const std::vector<std::string>& moreKeys = {});

}  // namespace Settings

}  // namespace Engine
