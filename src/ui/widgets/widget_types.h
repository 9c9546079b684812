/*
 * Declares the function that adds the UI widgets to a type list.
 */
#pragma once

#include "platform/scene/type_list.h"

void AddWidgetTypes(TypeList& types);
