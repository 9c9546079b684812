#include "worlds/types.h"

void AddWorldTypes(TypeList& types) {}
