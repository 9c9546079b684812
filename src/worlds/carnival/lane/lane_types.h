#pragma once

#include "platform/scene/type_list.h"

/// Lists the ball-roll lane and its prizes.
void AddLaneTypes(TypeList& types);
