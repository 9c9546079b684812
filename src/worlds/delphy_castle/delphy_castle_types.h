#pragma once

#include "platform/scene/type_list.h"

/// Delphy's castle's components.
void AddDelphyCastleTypes(TypeList& types);
