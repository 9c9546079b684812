/*
 * Fills one type list, adding scene objects, audio and navigation types directly and leaving
 * graphics, canvas, particles, physics and animation to a function for each, so that a new type in
 * those areas need not be named here.
 */
#include "platform/types.h"

#include "platform/animation/animation_types.h"
#include "platform/audio/audio_source.h"
#include "platform/canvas/canvas_types.h"
#include "platform/graphics/graphics_types.h"
#include "platform/navigation/navigation.h"
#include "platform/navigation/navigation_agent.h"
#include "platform/particles/particle_types.h"
#include "platform/physics/physics_types.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/schema.h"

void AddPlatformTypes(TypeList& types) {
  // One line a type or module.
  types.Add<SceneObject>();
  types.Add<AudioListener, AudioSource>();
  AddGraphicsTypes(types);
  AddCanvasTypes(types);
  AddParticleTypes(types);
  AddPhysicsTypes(types);
  AddAnimationTypes(types);
  types.Add<NavigationData, NavigationAgent>();
}
