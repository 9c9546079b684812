#pragma once

#include "platform/scene/type_list.h"

/// The theme park's gardens and their watering can.
void AddLunavaleGardensTypes(TypeList& types);
