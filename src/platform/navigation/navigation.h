#pragma once

#include <vector>

#include "platform/math/math.h"
#include "platform/scene/data_asset.h"

inline namespace Engine {

/// Where walkers may go: points on the floor, in the world, and the links between them, along which they walk.
/// Without links every point leads straight to every other, as on an open floor.
class NavigationData final : public DataAsset {
 public:
  static void Describe(Schema<NavigationData>& schema);

  std::vector<Vec3> points;
  std::vector<Int2> links;  // pairs of indices into `points`; one outside them is left out
};

/// The floors that walkers use now. Data lasts until it is removed, across scene loads too.
namespace Navigation {

using Handle = int;  // 0 is none

/// Null data adds nothing, and gives 0.
Handle Add(const Shared<NavigationData>& data);
/// Paths already found are kept. Nothing happens for 0 or for a handle that is gone.
void Remove(Handle handle);

/// The corners of the shortest way from one place to another, ending at `to`: straight to the floor point nearest
/// `from`, along links to the point nearest `to`, then straight to it. It goes straight when both are nearest one
/// point. Empty when no floor is added or the two nearest points are not linked.
std::vector<Vec3> FindPath(const Vec3& from, const Vec3& to);

}  // namespace Navigation
}  // namespace Engine
