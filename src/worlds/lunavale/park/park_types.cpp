#include "worlds/lunavale/park/park_types.h"

#include "platform/scene/schema.h"

void AddParkTypes(TypeList& types) {}
