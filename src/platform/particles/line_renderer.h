#pragma once

#include "platform/particles/ribbon.h"

inline namespace Engine {

/// A line through points: a rope, a stream of water, a bolt.
class LineRenderer final : public Ribbon {
 public:
  static void Describe(Schema<LineRenderer>& schema);

  std::vector<Vec3> points;
  bool worldSpace = false;  // else the points are in the object's space

 private:
  bool HasAnythingToDraw() const override { return points.size() >= 2; }
  std::vector<Vec3> WorldPoints() const override;
};

/// The way that its object went lately. The ribbon starts at the object. Deactivating the object clears it.
class TrailRenderer final : public Ribbon {
 public:
  static void Describe(Schema<TrailRenderer>& schema);

  /// After a jump, so that no streak is drawn from the last place.
  void Clear() { marks.clear(); }

  float lifetime = 0.5f;  // seconds
  float spacing = 0.05f;  // world units between the places that it remembers

 private:
  struct Mark {
    Vec3 place;
    double time = 0;
  };

  void OnDisabled() override;
  void LateUpdate() override;
  bool HasAnythingToDraw() const override { return marks.size() >= 2; }
  std::vector<Vec3> WorldPoints() const override;

  std::vector<Mark> marks;  // oldest first; the last follows the object
};

}  // namespace Engine
