#pragma once

#include "build/runner.h"
#include "compiler.h"
#include "platform/scene/scene_check.h"

namespace AssetCompiler {

/// Loads every scene, template, material, mesh and data asset of an installed output as the app would, but without
/// running a hook, and applies the rules. It mounts the output on the engine's `Resources`. A check that has passed is
/// not repeated until a product or the compiler changes.
void CheckAssets(const Products& products, const Folders& folders, const std::vector<SceneRule>& rules,
                 Problems& problems);

}  // namespace AssetCompiler
