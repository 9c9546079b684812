#pragma once

#include "platform/scene/scene_check.h"

namespace Vantel::Playset::WrennasCastle {

/// Refuses a Wrenna's castle whose props could not play as drawn: a piano without dance slots, a room light without a
/// room or without a trigger for each lamp, a gradient that was never coloured, a toggle with nothing to toggle, and a
/// critter that could not come out again.
void CheckWrennasCastle(SceneCheck& check);

}  // namespace Vantel::Playset::WrennasCastle
