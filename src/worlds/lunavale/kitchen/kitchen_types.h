/*
 * Declares the call that registers the kitchen's types.
 */
#pragma once

#include "platform/scene/type_list.h"

void AddKitchenTypes(TypeList& types);
