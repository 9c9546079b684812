/*
 * Declares the call that adds the animation types to a list.
 */
#pragma once

inline namespace Engine {

class TypeList;

void AddAnimationTypes(TypeList& types);

}  // namespace Engine
