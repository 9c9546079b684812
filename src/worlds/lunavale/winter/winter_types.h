#pragma once

#include "platform/scene/type_list.h"

/// The theme park's winter pack: the snowman, its sack and the present hunt.
void AddWinterTypes(TypeList& types);
