/*
 * Adds the particle system, the ribbon base and the line and trail renderers to a type list.
 */
#include "platform/particles/particle_types.h"

#include "platform/particles/line_renderer.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/schema.h"

inline namespace Engine {

void AddParticleTypes(TypeList& types) { types.Add<ParticleSystem, Ribbon, LineRenderer, TrailRenderer>(); }

}  // namespace Engine
