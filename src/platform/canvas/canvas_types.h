/*
 * Declares the one call that registers the canvas types.
 */
#pragma once

inline namespace Engine {

class TypeList;

void AddCanvasTypes(TypeList& types);

}  // namespace Engine
