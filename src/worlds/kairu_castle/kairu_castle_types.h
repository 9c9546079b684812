#pragma once

#include "platform/scene/type_list.h"

/// Kairu's castle's components.
void AddKairuCastleTypes(TypeList& types);
