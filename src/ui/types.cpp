#include "ui/types.h"

void AddUiTypes(TypeList& types) {}
