#pragma once

#include "platform/scene/type_list.h"

/// Lists the components of the park's Halloween pack: the candy hunt and the disco clock.
void AddHalloweenTypes(TypeList& types);
