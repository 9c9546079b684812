#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/component.h"

inline namespace Engine {

/// Keeps the list of a kind of component that takes part in physics.
template <class Kind>
class PhysicsComponent : public Component {
 public:
  /// All that are active and enabled, in the order in which they became so.
  static const std::vector<Kind*>& All() { return all; }

  /// A number that is new each time it is switched on, so that nothing of an earlier time is taken for its own.
  std::uint64_t Activation() const { return activation; }

 protected:
  void OnEnabled() override {
    activation = ++activations;
    all.push_back(static_cast<Kind*>(this));
  }
  void OnDisabled() override { std::erase(all, this); }

 private:
  static inline std::vector<Kind*> all;
  static inline std::uint64_t activations = 0;
  std::uint64_t activation = 0;
};

}  // namespace Engine
