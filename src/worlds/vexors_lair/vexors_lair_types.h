#pragma once

#include "platform/scene/type_list.h"

/// The components of Vexor's lair.
void AddVexorsLairTypes(TypeList& types);
