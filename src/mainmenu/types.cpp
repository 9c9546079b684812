#include "mainmenu/types.h"

void AddMainMenuTypes(TypeList& types) {}
