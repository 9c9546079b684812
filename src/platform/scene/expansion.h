#pragma once

#include "platform/base/json.h"

inline namespace Engine {

class AssetLibrary;

/// Works the keys "template", "with" and "copies" into plain objects. Throws for a mistake, and names the place.
Json::List ExpandObjects(const Json::List& objects, AssetLibrary& assets);

}  // namespace Engine
