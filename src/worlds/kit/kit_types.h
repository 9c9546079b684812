#pragma once

#include "platform/scene/type_list.h"

/// Lists what several worlds build on: the touch-plane drag, the object pool and the shadow follower.
void AddKitTypes(TypeList& types);
