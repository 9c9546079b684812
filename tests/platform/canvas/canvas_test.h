#pragma once

#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "support/engine_test.h"

/// A test with an event system and an empty canvas, on a screen where a canvas unit is a pixel.
class CanvasTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    events = Make(R"({"EventSystem": {}})");
    canvas = Make(R"({"name": "Canvas", "Canvas": {}})");
  }

  /// Puts an object on the canvas, and lets it be laid out.
  Ref<SceneObject> Put(std::string_view json) {
    const Ref<SceneObject> object = Make(json, canvas);
    Frames(2);
    return object;
  }

  template <class T>
  Ref<T> Put(std::string_view json) {
    return Put(json)->GetComponentInChildren<T>();
  }

  static Rect AreaOf(std::string_view name) { return FindObject(name)->GetRectTransform()->WorldRect(); }
  static Vec2 CenterOf(std::string_view name) { return AreaOf(name).Center(); }

  const Vec2 middle{960, 540};
  Ref<SceneObject> events, canvas;
};

inline namespace Engine {

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
}

}  // namespace Engine
