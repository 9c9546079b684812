#include "core/types.h"

void AddCoreTypes(TypeList& types) {}
