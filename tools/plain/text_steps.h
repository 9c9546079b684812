#pragma once

#include <array>
#include <string_view>

#include "build/plan.h"

namespace AssetCompiler {

inline constexpr std::array<std::string_view, 3> kLanguages = {"en-US", "zh-CN", "zh-TW"};

/// Throws unless `translations` has a text for each of the languages, and for no other. `what` names it in the error.
void RequireAllLanguages(const Json& translations, std::string_view what);

/// Merges the files of `texts/` into one resource. `baseResources` is the compiled folder that these sources are laid
/// over, or empty; its texts are kept, since the merged file hides them. The partner's numbered texts are a
/// resource as they stand, and are only checked.
void PlanTexts(Plan& plan, const Path& baseResources);

}  // namespace AssetCompiler
