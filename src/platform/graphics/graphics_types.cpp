/*
 * Adds the graphics components to a type list in one call, with Renderer named before Cutout,
 * which derives from it.
 */
#include "platform/graphics/graphics_types.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/cutout.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/projector.h"
#include "platform/scene/schema.h"

inline namespace Engine {

void AddGraphicsTypes(TypeList& types) { types.Add<Camera, Renderer, Cutout, MeshRenderer, Projector>(); }

}  // namespace Engine
