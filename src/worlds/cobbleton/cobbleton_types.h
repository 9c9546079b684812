#pragma once

#include "platform/scene/type_list.h"

/// Lists the small town's props.
void AddCobbletonTypes(TypeList& types);
