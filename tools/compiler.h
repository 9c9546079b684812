#pragma once

#include "build/problems.h"
#include "platform/scene/scene_check.h"

namespace AssetCompiler {

struct Folders {
  Path sources;  // `assets`, or a folder laid out like it
  Path output;   // gets `resources/` and `streaming/`
  Path cache;
  Path base;       // for fixtures: the output that they are laid over
  Path published;  // before a release: the content server's version table
};

/// Brings the output up to date with the sources, and checks it. Whatever has no problem is compiled even when
/// something else has.
void Compile(const Folders& folders, const std::vector<SceneRule>& rules, Problems& problems);

}  // namespace AssetCompiler
