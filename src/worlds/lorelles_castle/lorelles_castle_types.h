#pragma once

#include "platform/scene/type_list.h"

/// Lists the components of Lorelle's castle.
void AddLorellesCastleTypes(TypeList& types);
