/*
 * Declares the function that registers the playset scene's component types.
 */
#pragma once

#include "platform/scene/type_list.h"

void AddPlaysetSceneTypes(TypeList& types);
