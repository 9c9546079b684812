#pragma once

#include "platform/scene/type_list.h"

/// Lists what stickers meet in a scene: the bases of props, slots and their hints.
void AddStickerTypes(TypeList& types);
