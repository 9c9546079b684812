#pragma once

#include <functional>
#include <memory>

#include "platform/animation/ease.h"
#include "platform/base/delegate.h"

inline namespace Engine {

class SceneObject;
struct TweenState;

enum class LoopKind {
  Restart,
  Yoyo,         // there and back, each way being one loop
  Incremental,  // each loop goes on from where the last ended
};

/// A change over game time, which runs by itself from the frame in which it is made, also while its target is
/// inactive. It ends silently when its target is gone. A handle may be dropped, and is harmless after the end.
class TweenHandle {
 public:
  static constexpr int kForever = -1;

  /// Sets the target for a fraction of the way, which an ease or a loop may take beyond 0..1.
  using Apply = std::function<void(float)>;

  TweenHandle() = default;
  /// `begin` is called once the delay is over, to read where the target starts from.
  TweenHandle(const Ref<SceneObject>& target, float duration, std::function<Apply()> begin);

  /// The default is `OutQuad`.
  TweenHandle SetEase(Ease ease) const;
  TweenHandle SetDelay(float seconds) const;
  TweenHandle SetLoops(int count, LoopKind kind = LoopKind::Restart) const;
  /// Not called for a tween that is killed.
  TweenHandle OnComplete(Delegate<> callback) const;

  bool IsRunning() const;
  /// Leaves the target as it is.
  void Kill() const;

 private:
  friend class TweenSequence;

  std::shared_ptr<TweenState> state;
};

/// Tweens, waits and calls on one time line. It takes over the tweens that it is given, so set those up first.
/// It has no ease of its own, and its loops always restart.
class TweenSequence final : public TweenHandle {
 public:
  /// It lives as long as this object, and is killed with that object's tweens.
  explicit TweenSequence(const Ref<SceneObject>& target);

  /// After all that it holds so far.
  TweenSequence& Append(const TweenHandle& tween);
  TweenSequence& AppendInterval(float seconds);
  TweenSequence& AppendCallback(Delegate<> callback);
  /// Together with the one appended last.
  TweenSequence& Join(const TweenHandle& tween) { return Insert(lastStart, tween); }
  TweenSequence& Insert(float time, const TweenHandle& tween);
  /// At a time from the sequence's start, between what ends before it and what ends after.
  TweenSequence& InsertCallback(float time, Delegate<> callback);

 private:
  float lastStart = 0;
};

namespace Tweens {

/// Kills all tweens of an object, also those inside sequences. Returns how many there were.
int Kill(const Ref<SceneObject>& target);

/// For the frame loop.
void Update();

}  // namespace Tweens
}  // namespace Engine
