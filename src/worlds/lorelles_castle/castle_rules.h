#pragma once

#include "platform/scene/scene_check.h"

namespace Vantel::Playset::LorellesCastle {

/// Refuses a tower room whose props could not play as drawn: lamps without one colour pair each, a cushion whose
/// bounce curve is flat or that has no slot of its own, a stove without its "on" look, and a chest without its lid.
void CheckLorellesCastle(SceneCheck& check);

}  // namespace Vantel::Playset::LorellesCastle
