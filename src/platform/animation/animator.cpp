/*
 * Drives the enabled animators through their states and writes the resulting poses to the scene.
 * For each one, Animate may start a fade, moves the playheads on while gathering due events, shows
 * the pose and raises the events last. Parameters set by callers wait in a map until a transition
 * tests them. Play and PlayFrom go round the transitions and drop a running fade.
 */
#include "platform/animation/animator.h"

#include "platform/base/time.h"
#include "platform/scene/schema.h"

inline namespace Engine {
namespace {

std::vector<Ref<Animator>> playing;

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
  schema.Field("states", &Animator::machine);
  schema.Field("speed", &Animator::speed);
  schema.Method("Play", &Animator::Play);
  schema.Method("SetTrigger", &Animator::SetTrigger);
}

void Animator::AnimateAll() {
  // The loop runs over a copy because events raised by one animator may enable or disable others,
  // which changes the list. For the same reason each entry is tested again just before its turn.
  for (const Ref<Animator>& animator : std::vector(playing)) {
    if (animator && animator->IsActiveAndEnabled()) Guarded([&] { animator->Animate(); });
  }
}

void Animator::OnEnabled() { playing.push_back(this); }

void Animator::OnDisabled() {
  std::erase(playing, this);
  // If the object is still active, only the component was switched off, and its place and
  // parameters are kept. The rest values survive in both cases, since "shown" is not reset.
  if (Owner().IsActiveInHierarchy()) return;
  parameters.clear();
  current = {};
  fade.reset();
}

std::optional<size_t> Animator::Require(const std::string& state) const {
  const std::optional<size_t> index = machine.Find(state);
  if (!index) Log::Error("The animator of \"{}\" has no state \"{}\"", Owner().Path(), state);
  return index;
}

void Animator::Play(const std::string& state) {
  // During a fade this is false even for the state being left, so Play then cuts to the start of
  // the named state. An unknown name matches nothing and goes on to PlayFrom, which logs it.
  const bool isPlaying =
      !fade && machine.Find(state) == current.state && (current.time < 1 || machine.states[current.state].clip.Loops());
  if (!isPlaying) PlayFrom(state, 0);
}

void Animator::PlayFrom(const std::string& state, float normalizedTime) {
  if (const std::optional<size_t> index = Require(state)) {
    current = {*index, normalizedTime};
    fade.reset();
  }
}

void Animator::Set(const std::string& name, Parameter parameter) {
  // An unknown name is logged but stored all the same, so GetFloat returns it afterwards.
  if (!machine.UsesParameter(name)) Log::Error("The animator of \"{}\" has no parameter \"{}\"", Owner().Path(), name);
  parameters[name] = parameter;
}

float Animator::GetFloat(const std::string& name) const {
  const auto found = parameters.find(name);
  return found == parameters.end() ? 0 : found->second.value;
}

std::string_view Animator::CurrentState() const {
  return machine.states.empty() ? std::string_view() : machine.states[current.state].name;
}

float Animator::StateLength(const std::string& state) const {
  const std::optional<size_t> index = state.empty() ? machine.Find(CurrentState()) : Require(state);
  // A state with speed 0 never ends, and dividing by it must be avoided, so it counts as 0
  // seconds. A clip of 3 seconds at speed -2 gives 1.5; the animator's own speed is left out.
  if (!index || machine.states[*index].speed == 0) return 0;
  return machine.states[*index].clip.Length() / std::abs(machine.states[*index].speed);
}

void Animator::Animate() {
  if (machine.states.empty()) return;
  // No transition is looked for during a fade, so a trigger set meanwhile waits until the fade is
  // over.
  if (!fade) ChooseTransition();

  const float seconds = Time::Delta() * speed;
  std::vector<const Event<>*> due;
  // A blend of 0 is over in the frame in which it is chosen, so the new state is already the one
  // advanced and shown. The absolute value lets a fade finish when the speed is negative.
  if (fade && (fade->elapsed += std::abs(seconds)) >= fade->duration) current = std::exchange(fade, {})->next;
  Advance(current, seconds, due);
  if (fade) Advance(fade->next, seconds, due);

  Show();
  // Handlers run after the pose is written and the playheads are settled, so one may call Play,
  // and what it sets on a driven property is not overwritten in the same frame.
  for (const Event<>* event : due) event->Raise();
}

void Animator::ChooseTransition() {
  for (const auto& transition : machine.fromAnyState) {
    // A flag that stays set must not start its state over and over; a trigger may.
    const bool mayRestart = std::ranges::any_of(
        transition.conditions, [&](const auto& condition) { return parameters[condition.parameter].isTrigger; });
    if ((transition.to != current.state || mayRestart) && Take(transition)) return;
  }
  for (const auto& transition : machine.states[current.state].transitions) {
    if (Take(transition)) return;
  }
}

bool Animator::Take(const AnimationStates::Transition& transition) {
  if (transition.exitTime && !Time::HasCome(*transition.exitTime, current.time)) return false;
  for (const auto& [parameter, above, threshold] : transition.conditions) {
    // Both comparisons are strict: a value equal to the threshold meets neither "above" nor
    // "below".
    if (above ? GetFloat(parameter) <= threshold : GetFloat(parameter) >= threshold) return false;
  }
  // Triggers are used up only once every condition holds; a transition that fails half way leaves
  // them set for others.
  for (const auto& condition : transition.conditions) {
    if (parameters[condition.parameter].isTrigger) parameters.erase(condition.parameter);
  }
  fade = Fade{{transition.to}, transition.blend};
  return true;
}

void Animator::Advance(Playhead& playhead, float seconds, std::vector<const Event<>*>& due) const {
  // The events at a clip's very end must come before its exit does, however the frames are rounded.
  constexpr double kAhead = 2e-6;
  const AnimationStates::State& state = machine.states[playhead.state];
  const double from = playhead.time;
  // Half a second at speed 2 in a clip of 4 seconds adds 0.25 lengths.
  playhead.time += static_cast<double>(seconds) * state.speed / state.clip.Length();
  // Both ends are shifted alike, so one frame's window begins where the last one stopped and no
  // event falls into two. Starting from exactly 0 leaves the lower end unshifted, to include
  // events at time 0. Running backwards raises none.
  if (playhead.time > from) state.clip.CollectEvents(from == 0 ? 0 : from + kAhead, playhead.time + kAhead, due);
}

Pose Animator::Sample(const Playhead& playhead) const {
  const AnimationStates::State& state = machine.states[playhead.state];
  // The offset moves just the pose; events and exit times follow the playhead without it.
  return state.clip.Sample(playhead.time + GetFloat(state.offsetParameter), machine.channels);
}

void Animator::Show() {
  std::vector<ClipChannel>& channels = machine.channels;
  // The rest must be noted before the first write, or animated values would be taken for it.
  if (!shown) {
    for (ClipChannel& channel : channels) channel.NoteRest();
    shown.emplace(channels.size());
  }

  Pose pose = Sample(current);
  if (fade) {
    const Pose next = Sample(fade->next);
    const float weight = Progress(fade->elapsed, fade->duration);
    for (size_t index = 0; index < pose.size(); ++index) {
      // Stepped channels switch at half the fade. Mixing sprite numbers 2 and 5 would give 3.5,
      // which stands for an unrelated sprite.
      const float share = channels[index].IsStepped() ? std::round(weight) : weight;
      pose[index] = {glm::mix(pose[index].value, next[index].value, share), pose[index].driven || next[index].driven};
    }
  }

  // What was driven in the last frame is written once more, which takes it back to its rest.
  const Pose last = std::exchange(*shown, pose);
  for (size_t index = 0; index < pose.size(); ++index) {
    channels[index].Write(pose[index].value, pose[index].driven || last[index].driven);
  }
}

}  // namespace Engine
