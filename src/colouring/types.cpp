#include "colouring/types.h"

void AddColouringTypes(TypeList& types) {}
