#pragma once

#include <string>
#include <string_view>

#include "build/plan.h"

namespace AssetCompiler {

/// Plans everything under `sound/`: effect recipes, scores and the voice script. Each sound is a step of its own.
void PlanSounds(Plan& plan);

/// Plans one spoken line; the path of `place` has no extension. A file of that path under `sound/recordings/` is used
/// in place of the synthesiser. `source` is the file that the text is from.
void PlanVoiceLine(Plan& plan, const Path& source, std::string_view language, const std::string& text, Place place);

/// Call it once all lines are planned. A misnamed recording would otherwise leave the synthesiser speaking, unnoticed.
void ReportUnusedRecordings(const Plan& plan);

}  // namespace AssetCompiler
