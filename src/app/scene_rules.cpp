#include "app/scene_rules.h"

std::vector<SceneRule> AllSceneRules() { return {}; }
