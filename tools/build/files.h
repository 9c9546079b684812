#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/json.h"

namespace AssetCompiler {

using Path = std::filesystem::path;

// Each of these throws when it fails.

Bytes ReadFile(const Path& file);
/// JSON with comments, in which no key may stand twice.
Json ReadJson(const Path& file);
/// Other processes see the old file or the new one, never a part. Unlike the app's own write, it does not wait for the
/// disk: whatever is lost can be made again.
void WriteFile(const Path& file, ByteView bytes);
/// Every file under the folder whose name ends with `ending`, sorted. A missing folder has none.
std::vector<Path> FilesUnder(const Path& folder, std::string_view ending = {});

}  // namespace AssetCompiler
