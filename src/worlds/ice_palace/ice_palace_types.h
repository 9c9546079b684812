#pragma once

#include "platform/scene/type_list.h"

/// The ice palace's components.
void AddIcePalaceTypes(TypeList& types);
