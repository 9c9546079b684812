#pragma once

#include "platform/scene/scene_check.h"

namespace Vantel::Playset::SeravinCastle {

/// Refuses a palace whose props could not play: a door without a path, a mouse without two holes to run between, a
/// room effect without a room, or a switched sound without its three clips.
void CheckSeravinsCastle(SceneCheck& check);

}  // namespace Vantel::Playset::SeravinCastle
