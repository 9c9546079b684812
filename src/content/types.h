#pragma once

#include "platform/scene/type_list.h"

/// Lists the components and data assets of this folder, so that scene files can name them.
void AddContentTypes(TypeList& types);
