#pragma once

#include "core/utils/utils.h"
#include "platform/math/math.h"

/// Parts, masks and comparisons of vectors. A mask keeps the axes that it names and sets the others to 0.
namespace Vantel {
inline namespace VectorExtensions {

inline Vec2 MaskX(Vec2 v) { return {v.x, 0}; }
inline Vec2 MaskY(Vec2 v) { return {0, v.y}; }
inline Vec3 ToVector3(Vec2 v) { return {v, 0}; }
inline Vec2 Loop(Vec2 v, Vec2 repeatVector) {
  return {Utils::Loop(v.x, repeatVector.x), Utils::Loop(v.y, repeatVector.y)};
}

inline bool IsGreaterThanOrEqual(Vec2 v, Vec2 o) { return v.x >= o.x && v.y >= o.y; }
inline bool IsLessThanOrEqual(Vec2 v, Vec2 o) { return IsGreaterThanOrEqual(o, v); }
/// Greater on one axis, and less on none.
inline bool IsGreaterThan(Vec2 v, Vec2 o) { return IsGreaterThanOrEqual(v, o) && v != o; }
inline bool IsLessThan(Vec2 v, Vec2 o) { return IsGreaterThan(o, v); }
inline bool IsApproximately(Vec2 v, Vec2 o) { return Approximately(v.x, o.x) && Approximately(v.y, o.y); }

inline Vec2 XY(const Vec3& v) { return {v.x, v.y}; }
inline Vec2 YZ(const Vec3& v) { return {v.y, v.z}; }
inline Vec2 XZ(const Vec3& v) { return {v.x, v.z}; }
inline Vec3 MaskX(const Vec3& v) { return {v.x, 0, 0}; }
inline Vec3 MaskY(const Vec3& v) { return {0, v.y, 0}; }
inline Vec3 MaskZ(const Vec3& v) { return {0, 0, v.z}; }
inline Vec3 MaskXY(const Vec3& v) { return {v.x, v.y, 0}; }
inline Vec3 MaskYZ(const Vec3& v) { return {0, v.y, v.z}; }
inline Vec3 MaskXZ(const Vec3& v) { return {v.x, 0, v.z}; }
inline Vec3 Multiply(const Vec3& a, const Vec3& b) { return a * b; }

// These three leave z out.
inline bool IsGreaterThan(const Vec3& v, const Vec3& o) { return IsGreaterThan(XY(v), XY(o)); }
inline bool IsLessThan(const Vec3& v, const Vec3& o) { return IsLessThan(XY(v), XY(o)); }
inline bool IsLessThanOrEqual(const Vec3& v, const Vec3& o) { return IsLessThanOrEqual(XY(v), XY(o)); }
/// This one compares z too.
inline bool IsGreaterThanOrEqual(const Vec3& v, const Vec3& o) { return v.x >= o.x && v.y >= o.y && v.z >= o.z; }

inline Vec2 XY(const Vec4& v) { return {v.x, v.y}; }
inline Vec2 ZW(const Vec4& v) { return {v.z, v.w}; }
inline void SetXY(Vec4& v, Vec2 value) { v = {value, ZW(v)}; }
inline void SetZW(Vec4& v, Vec2 value) { v = {XY(v), value}; }

}  // namespace VectorExtensions
}  // namespace Vantel
