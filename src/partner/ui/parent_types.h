#pragma once

#include "platform/scene/type_list.h"

/// The components of screen time, the gate and the parent centre.
void AddParentTypes(TypeList& types);
