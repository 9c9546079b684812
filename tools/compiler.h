#pragma once

#include "build/problems.h"

namespace AssetCompiler {

struct Folders {
  Path sources;  // `assets`, or a folder laid out like it
  Path output;   // gets `resources/` and `streaming/`
  Path cache;
  Path base;  // for fixtures: the output that they are laid over
};

/// Brings the output up to date with the sources. Whatever has no problem is compiled even when something else has.
void Compile(const Folders& folders, Problems& problems);

}  // namespace AssetCompiler
