#pragma once

#include "platform/scene/type_list.h"

/// Lists the kinds of prop that any world can use, with paths, lights and music.
void AddPropTypes(TypeList& types);
