/*
 * Declares the conversions to and from Bullet, with its classes only forward-declared so that
 * includers do not need its headers.
 */
#pragma once

#include "platform/math/math.h"

class btQuaternion;
class btTransform;
class btVector3;

inline namespace Engine {

btVector3 ToBullet(const Vec3& vector);
btTransform ToBullet(const Vec3& position, const Quat& rotation);
Vec3 FromBullet(const btVector3& vector);
Quat FromBullet(const btQuaternion& rotation);

}  // namespace Engine
