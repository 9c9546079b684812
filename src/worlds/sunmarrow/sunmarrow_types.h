#pragma once

#include "platform/scene/type_list.h"

/// Lists the components of the savanna.
void AddSunmarrowTypes(TypeList& types);
