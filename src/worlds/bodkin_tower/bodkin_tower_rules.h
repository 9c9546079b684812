#pragma once

#include "platform/scene/scene_check.h"

namespace Vantel::Playset::BodkinTower {

/// Refuses a tower whose props could not play: a brick pile off the layer that its own ray looks at, a bucket that
/// would tilt down or not at all, a disco light with no colours, a balloon whose wobble has nothing to squash, and a
/// train, digger or bucket without the part that it moves.
void CheckBodkinTower(SceneCheck& check);

}  // namespace Vantel::Playset::BodkinTower
