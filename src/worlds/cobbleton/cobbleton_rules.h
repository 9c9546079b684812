#pragma once

#include "platform/scene/scene_check.h"

namespace Vantel::Playset::Cobbleton {

/// Refuses a small town whose props could not play: a lift whose two places are one or that lacks its buttons or
/// platform, a prop without the pose that it moves, a motel sign without the piece that it puts out, and a café sign
/// whose spin takes no time.
void CheckSmallTown(SceneCheck& check);

}  // namespace Vantel::Playset::Cobbleton
