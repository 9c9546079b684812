#pragma once

#include "platform/scene/type_list.h"

/// Lists the racing place's components.
void AddGrindaleTypes(TypeList& types);
