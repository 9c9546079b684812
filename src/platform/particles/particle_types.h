/*
 * Declares the registration call; a forward declaration is enough for its reference parameter.
 */
#pragma once

inline namespace Engine {

class TypeList;

void AddParticleTypes(TypeList& types);

}  // namespace Engine
