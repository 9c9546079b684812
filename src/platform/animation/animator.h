#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/animation/animation_states.h"
#include "platform/scene/component.h"

inline namespace Engine {

/// Plays clips and moves between them by its parameters, after the updates and before the late updates. It begins in
/// its first state. Disabling it pauses it; deactivating its object takes it back to the beginning, parameters too.
/// What its state does not drive goes back to how it stood when the animator first ran. See docs/animation.md.
class Animator final : public Component {
 public:
  static void Describe(Schema<Animator>& schema);
  /// For the frame loop.
  static void AnimateAll();

  // Names are `std::string` so that scene files can call these. An unknown one is logged as an error.

  /// Changes to the state at once, unless that is playing and has not come to its end.
  void Play(const std::string& state);
  void PlayFrom(const std::string& state, float normalizedTime);
  /// It stays set until a transition takes it.
  void SetTrigger(const std::string& name) { Set(name, {1, true}); }
  void ResetTrigger(const std::string& name) { Set(name, {}); }
  void SetBool(const std::string& name, bool value) { Set(name, {static_cast<float>(value)}); }
  void SetFloat(const std::string& name, float value) { Set(name, {value}); }
  /// Every parameter begins as 0.
  float GetFloat(const std::string& name) const;
  bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }

  // During a transition these three still tell of the state that it leaves.
  std::string_view CurrentState() const;
  /// In seconds, at the state's own speed; of the current state when none is named.
  float StateLength(const std::string& state = {}) const;
  /// How many lengths it has played. It goes on beyond 1, whether or not the clip loops.
  float NormalizedTime() const { return static_cast<float>(current.time); }
  bool IsInTransition() const { return fade.has_value(); }

  float speed = 1;

 private:
  struct Parameter {
    float value = 0;
    bool isTrigger = false;
  };
  struct Playhead {
    size_t state = 0;
    double time = 0;  // normalised
  };
  struct Fade {
    Playhead next;
    float duration = 0, elapsed = 0;
  };

  void OnEnabled() override;
  void OnDisabled() override;

  void Set(const std::string& name, Parameter parameter);
  std::optional<size_t> Require(const std::string& state) const;
  void Animate();
  bool Take(const AnimationStates::Transition& transition);
  void ChooseTransition();
  void Advance(Playhead& playhead, float seconds, std::vector<const Event<>*>& due) const;
  Pose Sample(const Playhead& playhead) const;
  void Show();

  AnimationStates machine;
  std::map<std::string, Parameter> parameters;
  Playhead current;
  std::optional<Fade> fade;
  std::optional<Pose> shown;
};

}  // namespace Engine
