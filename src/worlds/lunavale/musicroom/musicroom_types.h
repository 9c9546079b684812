#pragma once

#include "platform/scene/type_list.h"

/// Lists the components of the park's music room.
void AddMusicRoomTypes(TypeList& types);
