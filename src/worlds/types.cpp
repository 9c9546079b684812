#include "worlds/types.h"

#include "worlds/carnival/carnival_types.h"

void AddWorldTypes(TypeList& types) { AddCarnivalTypes(types); }
