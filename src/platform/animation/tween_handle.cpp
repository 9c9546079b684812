/*
 * Runs tweens from a shared list: a new tween joins `running` at once, and Tweens::Update adds the
 * frame's time to its clock and advances it. Advance works out the loop and the fraction from the
 * total time, applies the eased value and calls back at the end. A sequence is a tween with no
 * value of its own, whose parts leave the list and are advanced by it instead. A part's span is
 * read when it is inserted, so its delay and loops must be set before. Killing sets a flag; Update
 * later frees and removes the tween.
 */
#include "platform/animation/tween_handle.h"

#include <algorithm>
#include <limits>

#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/math/math.h"
#include "platform/scene/scene_object.h"

inline namespace Engine {

struct TweenState {
  bool IsRunning() const { return !killed && !complete && target; }
  /// With its delay and all its loops.
  double Span() const { return loops < 0 ? std::numeric_limits<double>::infinity() : delay + duration * loops; }

  void Advance(double time);
  void AdvanceParts(double time);
  void Rewind();
  /// Frees what a killed tween holds, which a handle to it would otherwise keep.
  void ReleaseIfKilled(bool withItsSequence = false);
  int Kill(const Ref<SceneObject>& object);

  Ref<SceneObject> target;
  double duration = 0, delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopKind loopKind = LoopKind::Restart;
  std::function<TweenHandle::Apply()> begin;
  TweenHandle::Apply apply;
  Delegate<> onComplete;
  std::vector<std::shared_ptr<TweenState>> parts;  // by their delays, which count from this one's start

  double clock = 0;
  double partsTime = 0;  // to which the parts have been brought in this loop
  int loop = 0;
  bool killed = false, complete = false;
};

namespace {

std::vector<std::shared_ptr<TweenState>> running;

}  // namespace

void TweenState::Advance(double time) {
  if (!IsRunning() || !Time::HasCome(delay, time)) return;
  const bool ends = Time::HasCome(Span(), time);
  const double played = std::max(time - delay, 0.0);
  // With a delay of 1, a duration of 2 and 3 loops, time 5.5 has played 4.5, which is 0.5 into
  // loop 2. At 7 it ends, and stays at the full 2 of loop 2 instead of opening a loop 3.
  const int dueLoop = ends ? loops - 1 : duration > 0 ? static_cast<int>(played / duration) : 0;
  const double within = ends ? duration : dueLoop > 0 ? played - dueLoop * duration : played;

  // Loops that a long frame passes over are still played to their end, so that no callback of a
  // part is lost.
  for (; loop < dueLoop; ++loop) {
    AdvanceParts(duration);
    partsTime = 0;
    for (const auto& part : parts) part->Rewind();
  }
  AdvanceParts(within);

  if (begin) {
    // The start is read once and kept over all loops. A yoyo turns the fraction round before
    // easing, so it retraces its way; an incremental loop 2 at 0.5 applies 2.5.
    if (!apply) apply = begin();
    const float fraction = Progress(static_cast<float>(within), static_cast<float>(duration));
    const bool backwards = loopKind == LoopKind::Yoyo && loop % 2 == 1;
    const float way = Eased(ease, backwards ? 1 - fraction : fraction);
    Guarded([&] { apply(way + (loopKind == LoopKind::Incremental ? loop : 0)); });
  }

  // The target's setter may have killed this tween just now, and then completion must not be
  // reported.
  if (!ends || killed) return;
  complete = true;
  Guarded(onComplete);
}

void TweenState::AdvanceParts(double time) {
  // A part that ends within the step is brought to its end before any part goes further, so that what ends first
  // happens first, even in one long frame.
  std::vector<double> stops;
  for (const auto& part : parts) {
    if (const double end = part->Span(); end > partsTime && end < time) stops.push_back(end);
  }
  std::ranges::sort(stops);
  stops.push_back(time);
  for (const double stop : stops) {
    // Goes by index because a callback may insert parts into this very sequence, which would
    // invalidate iterators.
    for (size_t index = 0; index < parts.size() && !killed; ++index) parts[index]->Advance(stop);
  }
  partsTime = time;
}

// Keeps `apply`, so a repeated part starts from the values it read the first time, and keeps
// `killed`, so a killed part stays out of later loops.
void TweenState::Rewind() {
  loop = 0;
  partsTime = 0;
  complete = false;
  for (const auto& part : parts) part->Rewind();
}

void TweenState::ReleaseIfKilled(bool withItsSequence) {
  const bool gone = withItsSequence || killed || !target;
  if (gone) apply = nullptr;
  for (const auto& part : parts) part->ReleaseIfKilled(gone);
}

// A sequence with this target counts as one, and its parts are not marked: they stop because
// nothing advances them any more.
int TweenState::Kill(const Ref<SceneObject>& object) {
  if (!IsRunning()) return 0;
  int count = 0;
  if (target == object) {
    killed = true;
    return 1;
  }
  for (const auto& part : parts) count += part->Kill(object);
  return count;
}

TweenHandle::TweenHandle(const Ref<SceneObject>& target, float duration, std::function<Apply()> begin)
    : state(std::make_shared<TweenState>()) {
  state->target = target;
  state->duration = std::max(duration, 0.0f);
  state->begin = std::move(begin);
  running.push_back(state);
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
  if (state) state->ease = ease;
  return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
  if (state) state->delay = seconds;
  return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopKind kind) const {
  if (!state) return *this;
  // A negative count runs without end, as Span then gives infinity.
  state->loops = count == 0 ? 1 : count;
  state->loopKind = kind;
  return *this;
}

TweenHandle TweenHandle::OnComplete(Delegate<> callback) const {
  if (state) state->onComplete = std::move(callback);
  return *this;
}

bool TweenHandle::IsRunning() const { return state && state->IsRunning(); }

void TweenHandle::Kill() const {
  if (state) state->killed = true;
}

TweenSequence::TweenSequence(const Ref<SceneObject>& target) : TweenHandle(target, 0, nullptr) {}

TweenSequence& TweenSequence::Append(const TweenHandle& tween) {
  lastStart = static_cast<float>(state->duration);
  return Join(tween);
}

TweenSequence& TweenSequence::AppendInterval(float seconds) { return Append({state->target, seconds, nullptr}); }

TweenSequence& TweenSequence::AppendCallback(Delegate<> callback) {
  return Append(TweenHandle(state->target, 0, nullptr).OnComplete(std::move(callback)));
}

TweenSequence& TweenSequence::InsertCallback(float time, Delegate<> callback) {
  return Insert(time, TweenHandle(state->target, 0, nullptr).OnComplete(std::move(callback)));
}

TweenSequence& TweenSequence::Insert(float time, const TweenHandle& tween) {
  // Takes the tween over from the list, or it would be advanced twice. One that is not in the
  // list, such as an empty handle or a part of another sequence, is ignored.
  if (std::erase(running, tween.state) == 0) return *this;
  tween.state->delay += time;
  state->duration = std::max(state->duration, tween.state->Span());
  // Goes behind parts with an equal delay, so that callbacks set for the same time run in the
  // order they were added.
  const auto later = std::ranges::upper_bound(state->parts, tween.state->delay, {}, &TweenState::delay);
  state->parts.insert(later, tween.state);
  return *this;
}

int Tweens::Kill(const Ref<SceneObject>& target) {
  int count = 0;
  for (const auto& tween : running) count += tween->Kill(target);
  return count;
}

void Tweens::Update() {
  for (const auto& tween : running) tween->ReleaseIfKilled();
  // Callbacks may make more tweens, which then start in the next frame.
  for (const auto& tween : std::vector(running)) Guarded([&] { tween->Advance(tween->clock += Time::Delta()); });
  // Again, for what was killed during the step: after the removal below, a handle may still hold
  // the tween, and nothing here would free its `apply`.
  for (const auto& tween : running) tween->ReleaseIfKilled();
  std::erase_if(running, [](const auto& tween) { return !tween->IsRunning(); });
}

}  // namespace Engine
