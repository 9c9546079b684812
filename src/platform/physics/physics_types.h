/*
 * Declares the call that adds the physics types to a list.
 */
#pragma once

inline namespace Engine {

class TypeList;

void AddPhysicsTypes(TypeList& types);

}  // namespace Engine
