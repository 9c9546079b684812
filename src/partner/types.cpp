#include "partner/types.h"

void AddPartnerTypes(TypeList& types) {}
