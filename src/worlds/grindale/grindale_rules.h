#pragma once

#include "platform/scene/scene_check.h"

namespace Vantel::Playset::Grindale {

/// Refuses a racing place whose props could never answer again: a lamp that hides itself with its switch, two lamps
/// that tint one area, a cycle with nothing in it, a cone's firework that loops, and a zone that is no trigger or whose
/// trail ends by itself.
void CheckRacingPlace(SceneCheck& check);

}  // namespace Vantel::Playset::Grindale
