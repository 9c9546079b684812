#pragma once

#include <optional>

#include "platform/math/math.h"
#include "platform/scene/component.h"

// Small motions that never stop. Each adds to the local values, so several can share an object that also moves.

inline namespace Engine {

/// A motion to and fro.
class Oscillation : public Component {
 public:
  static void Describe(Schema<Oscillation>& schema);

  float period = 3;  // seconds

 protected:
  /// Both are -1..1: where it stood in the last frame, and where it stands now.
  virtual void Swing(float from, float to) = 0;

 private:
  void Update() override;
  void OnDisabled() override;

  /// 0..1. Left out, it comes from the object's place, so that neighbours do not move in step.
  std::optional<float> phase;
  float last = 0;
};

class Bob final : public Oscillation {
 public:
  static void Describe(Schema<Bob>& schema);

  float distance = 0.1f;
  Vec3 axis = kUp;

 private:
  void Swing(float from, float to) override;
};

class Sway final : public Oscillation {
 public:
  static void Describe(Schema<Sway>& schema);

  float angle = 4;
  Vec3 axis = kForward;

 private:
  void Swing(float from, float to) override;
};

class Breathe final : public Oscillation {
 public:
  static void Describe(Schema<Breathe>& schema);

  /// The share by which each axis grows and shrinks; below 1.
  Vec3 amount{0.04f};

 private:
  void Swing(float from, float to) override;
};

class Spin final : public Component {
 public:
  static void Describe(Schema<Spin>& schema);

  float speed = 30;  // degrees a second
  Vec3 axis = kForward;

 private:
  void Update() override;
};

}  // namespace Engine
