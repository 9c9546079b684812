#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/clip.h"

inline namespace Engine {

/// The states of an animator, as its file gives them.
struct AnimationStates {
  /// A parameter above or below a number. A flag or a trigger that is set counts as 1.
  struct Condition {
    std::string parameter;
    bool above = true;
    float threshold = 0.5f;
  };

  struct Transition {
    size_t to = 0;
    std::vector<Condition> conditions;
    /// The normalised time that the state must have reached.
    std::optional<float> exitTime;
    float blend = 0;  // seconds
  };

  struct State {
    std::string name;
    AnimationClip clip;
    float speed = 1;
    /// The parameter whose value is added to the normalised time at which the clip is shown.
    std::string offsetParameter;
    std::vector<Transition> transitions;
  };

  std::optional<size_t> Find(std::string_view name) const;
  bool UsesParameter(std::string_view name) const;

  // As a field.
  void ReadFrom(const Json& json, Reader& reader);
  void CopyFrom(const AnimationStates& other, const Copier& copier);

  std::vector<State> states;
  std::vector<Transition> fromAnyState;
  std::vector<ClipChannel> channels;
};

}  // namespace Engine
