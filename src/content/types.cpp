#include "content/types.h"

void AddContentTypes(TypeList& types) {}
