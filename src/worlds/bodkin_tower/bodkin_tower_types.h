#pragma once

#include "platform/scene/type_list.h"

/// Lists the tower's props.
void AddBodkinTowerTypes(TypeList& types);
