#pragma once

#include "platform/scene/type_list.h"

/// The forest's components.
void AddThornwickTypes(TypeList& types);
