#include "playset/types.h"

void AddPlaysetTypes(TypeList& types) {}
