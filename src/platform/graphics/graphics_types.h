/*
 * Lets callers register the graphics components without including their headers.
 */
#pragma once

inline namespace Engine {

class TypeList;

void AddGraphicsTypes(TypeList& types);

}  // namespace Engine
