/*
 * Converts vectors, rotations and placements between the engine's types and Bullet's, component by
 * component.
 */
#include "platform/physics/bullet_math.h"

#include <LinearMath/btTransform.h>

inline namespace Engine {

btVector3 ToBullet(const Vec3& vector) { return {vector.x, vector.y, vector.z}; }

btTransform ToBullet(const Vec3& position, const Quat& rotation) {
  return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
// Quat takes w first, while Bullet's constructor above takes it last.
Quat FromBullet(const btQuaternion& rotation) { return {rotation.w(), rotation.x(), rotation.y(), rotation.z()}; }

}  // namespace Engine
