#include "core/events/state_machine.h"

#include <stdexcept>

namespace Quorrin::StateMachine {

// A state may change the state from any of its steps, so each is called through a copy that keeps it alive.

void StateMachine::ChangeState(State newState) {
  if (!newState) throw std::invalid_argument("StateMachine::ChangeState needs a state.");
  if (newState == currentState) return;
  if (const State old = currentState) old->ExitState();
  currentState = newState;
  newState->EnterState();
}

void StateMachine::Update() {
  if (const State state = currentState) state->Update();
}

}  // namespace Quorrin::StateMachine
