#include "worlds/lunavale/lunavale_types.h"

#include "worlds/lunavale/park/park_types.h"

void AddLunavaleTypes(TypeList& types) { AddParkTypes(types); }
