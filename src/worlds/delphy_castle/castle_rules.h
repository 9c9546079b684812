#pragma once

#include "platform/scene/scene_check.h"

namespace Vantel::Playset::DelphyCastle {

/// Refuses a castle whose props could not play as drawn: an orb whose flight ends before it has faded in, so that it
/// could never hide and never fly again; a fire circle in a scene without exactly one throne-room floor to open; a
/// snoring bed without a slot of its own; and a fairy bed without a colour.
void CheckDelphyCastle(SceneCheck& check);

}  // namespace Vantel::Playset::DelphyCastle
