#pragma once

#include "platform/scene/type_list.h"

/// The tabs, the tiles and their download covers.
void AddTileTypes(TypeList& types);
