#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace Quorrin::StateMachine {

template <class... Target>
class BehaviourState;

/// A state, made of three callbacks that may be empty, or by overriding its three steps.
template <>
class BehaviourState<> {
 public:
  BehaviourState() = default;
  BehaviourState(Delegate<> enter, Delegate<> loop, Delegate<> exit)
      : enterStateAction(std::move(enter)), loopAction(std::move(loop)), exitStateAction(std::move(exit)) {}
  virtual ~BehaviourState() = default;

  virtual void EnterState() { enterStateAction(); }
  virtual void ExitState() { exitStateAction(); }
  virtual void Update() { loopAction(); }

 private:
  Delegate<> enterStateAction, loopAction, exitStateAction;
};

/// A state that acts on something, which its owner sets.
template <class T>
class BehaviourState<T> : public BehaviourState<> {
 public:
  using BehaviourState<>::BehaviourState;

  T target{};
};

/// A base for components that are in one state at a time. That state is stepped every frame.
class StateMachine : public Component {
 public:
  using State = std::shared_ptr<BehaviourState<>>;

  const State& CurrentState() const { return currentState; }

 protected:
  /// Changing to the current state does nothing. Throws `std::invalid_argument` without a state.
  virtual void ChangeState(State newState);
  void Update() override;

 private:
  State currentState;
};

}  // namespace Quorrin::StateMachine
