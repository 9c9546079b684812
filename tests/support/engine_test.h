#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "platform/runtime/runtime.h"
#include "platform/scene/scenes.h"
#include "platform/scene/transform.h"

/// A test on a running engine: offscreen, on a stepped clock, with an empty profile and the fixtures of tests/assets.
/// It fails when an error or exception is logged that `TakeErrors` did not take.
class EngineTest : public testing::Test, public Tracked {
 protected:
  /// A subclass changes `options` in its constructor.
  EngineTest();
  ~EngineTest() override;
  void SetUp() override;
  void TearDown() override;

  /// Frames that are not drawn.
  void Frames(int count = 1);
  void Pass(double seconds);
  /// Runs frames until the condition holds. False when `seconds` on the stepped clock were not enough.
  [[nodiscard]] bool PassUntil(const std::function<bool()>& condition, double seconds = 10);
  void DrawFrame();

  /// Real input, with one finger, at screen points.
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, int frames = 12);

  /// Makes an object from the text of a template.
  Ref<SceneObject> Make(std::string_view json, const Ref<SceneObject>& parent = nullptr);
  /// Adds an embedded resource; the path has its extension.
  void AddResource(std::string_view path, std::string_view content);
  /// What the `Text` of the object of that name shows.
  static std::string TextOf(std::string_view name);

  /// The errors and exceptions logged since the last call.
  std::vector<std::string> TakeErrors();
  bool WasLogged(std::string_view text) const;

  /// A folder that goes with the test. The profile lies inside it.
  const std::filesystem::path scratch;
  RuntimeOptions options;
  std::unique_ptr<Runtime> runtime;
  /// Every line, of any kind.
  std::vector<std::string> logged;

 private:
  std::vector<std::string> errors;
};
