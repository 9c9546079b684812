#pragma once

#include "platform/scene/type_list.h"

/// Lists the engine's components and data assets, so that scene files can name them.
void AddPlatformTypes(TypeList& types);
