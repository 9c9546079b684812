#pragma once

#include "platform/scene/type_list.h"

/// Lists the park's own components: its seasons, its entrance, its parade and its small places.
void AddParkTypes(TypeList& types);
