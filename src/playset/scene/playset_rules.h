#pragma once

#include "platform/scene/scene_check.h"

namespace Vantel::Playset {

/// What the asset compiler demands of a playset's files, as docs/playsets.md lists it.
void CheckPlayset(SceneCheck& check);

}  // namespace Vantel::Playset
