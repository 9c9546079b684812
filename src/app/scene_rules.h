#pragma once

#include "platform/scene/scene_check.h"

/// The rules of all folders, which the asset compiler applies to every scene and template.
std::vector<SceneRule> AllSceneRules();
