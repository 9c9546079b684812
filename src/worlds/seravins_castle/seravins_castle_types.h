#pragma once

#include "platform/scene/type_list.h"

/// Lists the components of Seravin's palace.
void AddSeravinsCastleTypes(TypeList& types);
