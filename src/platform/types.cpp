#include "platform/types.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/schema.h"

void AddPlatformTypes(TypeList& types) {
  // One line a type or module.
  types.Add<SceneObject>();
}
