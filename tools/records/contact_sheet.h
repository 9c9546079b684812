#pragma once

#include "build/problems.h"

namespace AssetCompiler {

/// Writes one PNG that shows every page, in colour and as line art, five pages to a row.
void WriteContactSheet(const Path& sources, const Path& file, Problems& problems);

}  // namespace AssetCompiler
