#pragma once

#include "platform/scene/type_list.h"

/// Lists every component and data asset of the app, the engine's included.
void AddAllTypes(TypeList& types);
