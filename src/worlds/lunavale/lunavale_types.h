#pragma once

#include "platform/scene/type_list.h"

/// Lists the components of the theme park, of its seasons and of its packs.
void AddLunavaleTypes(TypeList& types);
