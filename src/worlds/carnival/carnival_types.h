#pragma once

#include "platform/scene/type_list.h"

/// Lists the carnival's games and prizes.
void AddCarnivalTypes(TypeList& types);
