/*
 * Adds the animator and the idle motions to the caller's type list in one call.
 */
#include "platform/animation/animation_types.h"

#include "platform/animation/animator.h"
#include "platform/animation/idle_motion.h"
#include "platform/scene/schema.h"

inline namespace Engine {

void AddAnimationTypes(TypeList& types) { types.Add<Animator, Oscillation, Bob, Sway, Breathe, Spin>(); }

}  // namespace Engine
