#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>

inline namespace Engine {

/// Tells whether a `Tracked` object still lives, and outlives it to say so.
class Lifeline {
 public:
  Lifeline() = default;

  bool IsAlive() const { return alive && *alive; }
  bool operator==(const Lifeline&) const = default;

 private:
  friend class Tracked;
  std::shared_ptr<bool> alive;
};

/// The base of all that a `Ref` can point to or that can own a `Delegate`: objects, components and plain services.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  const Lifeline& GetLifeline() const { return lifeline; }

 protected:
  /// Makes every handle false ahead of the destructor.
  void Expire() { *lifeline.alive = false; }

 private:
  Lifeline lifeline;
};

namespace Detail {

[[noreturn]] void ThrowEmptyRef(bool destroyed);
[[noreturn]] void ThrowUntracked();

/// The lifeline of an object, also of one that is known only by an interface.
template <class T>
const Lifeline& LifelineOf(const T& object) {
  if constexpr (std::derived_from<T, Tracked>) {
    return object.GetLifeline();
  } else {
    const auto* tracked = dynamic_cast<const Tracked*>(&object);
    if (!tracked) ThrowUntracked();
    return tracked->GetLifeline();
  }
}

}  // namespace Detail

/// A checked weak handle: false once its target is destroyed, and throws `std::logic_error` when used then.
/// `T` is a `Tracked` class or an interface that one implements, and may be incomplete where a `Ref` is only held.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* object) : target(object) {
    if (object) lifeline = Detail::LifelineOf(*object);
  }

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : target(other.Get()), lifeline(other.lifeline) {}

  explicit operator bool() const { return lifeline.IsAlive(); }

  /// The target, or null. The pointer must not be kept across a frame.
  T* Get() const { return lifeline.IsAlive() ? target : nullptr; }

  T* operator->() const {
    if (!lifeline.IsAlive()) Detail::ThrowEmptyRef(target != nullptr);
    return target;
  }
  T& operator*() const { return *operator->(); }

  /// The same target as another class or interface; false when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  /// Handles are equal when they lead to the same living object, or both to none.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return *this ? lifeline == other.lifeline : !other;
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class U>
  friend class Ref;

  T* target = nullptr;
  Lifeline lifeline;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Engine
