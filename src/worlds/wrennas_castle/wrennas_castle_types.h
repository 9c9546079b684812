#pragma once

#include "platform/scene/type_list.h"

/// Lists the components of Wrenna's castle.
void AddWrennasCastleTypes(TypeList& types);
