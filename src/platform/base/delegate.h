#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/base/ref.h"

inline namespace Engine {

/// A callback that is silent once its owner is gone, and when it is empty.
///
///     button->onClick.Add({this, &Menu::OnPlay});
///     dialog->Show({this, [this](bool yes) { ... }});
///
/// Two delegates are equal when they call the same method on the same object, or are copies of one another.
template <class... Args>
class Delegate {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  /// An owner with one of its methods, or with a lambda.
  template <class Owner, class Call>
  requires std::is_member_function_pointer_v<Call> && std::invocable<Call, Owner*, Args...> Delegate(Owner* owner,
                                                                                                     Call method)
      : target(Hold(Method<Owner, Call>{owner, method})), lifeline(Detail::LifelineOf(*owner)) {}

  template <class Owner, class Call>
  requires std::is_class_v<Call> && std::invocable<Call&, Args...> Delegate(Owner* owner, Call lambda)
      : target(Hold(std::move(lambda))), lifeline(Detail::LifelineOf(*owner)) {}

  template <class Owner, class Call>
  requires std::constructible_from<Delegate, Owner*, Call> Delegate(const Ref<Owner>& owner, Call call)
      : Delegate(&*owner, std::move(call)) {}

  /// A function, or a lambda that captures nothing: it needs no owner.
  template <std::convertible_to<void (*)(Args...)> Call>
  Delegate(Call function) : target(Hold(static_cast<void (*)(Args...)>(function))) {}

  /// For a callback that must outlive whoever made it. The lambda owns, or checks, all that it captures.
  template <std::invocable<Args...> Call>
  static Delegate Unowned(Call lambda) {
    Delegate delegate;
    delegate.target = Hold(std::move(lambda));
    return delegate;
  }

  explicit operator bool() const { return target && (lifeline == Lifeline() || lifeline.IsAlive()); }

  void operator()(Args... args) const {
    if (!*this) return;
    const std::shared_ptr<Target> keep = target;  // The call may replace this delegate.
    keep->Run(std::forward<Args>(args)...);
  }

  bool operator==(const Delegate& other) const {
    return target == other.target ||
           (target && other.target && lifeline == other.lifeline && target->Equals(*other.target));
  }

 private:
  struct Target {
    virtual ~Target() = default;
    virtual void Run(Args... args) = 0;
    virtual bool Equals(const Target& other) const = 0;
  };

  template <class Owner, class Pointer>
  struct Method {
    void operator()(Args... args) const { static_cast<void>((owner->*method)(std::forward<Args>(args)...)); }
    bool operator==(const Method&) const = default;

    Owner* owner;
    Pointer method;
  };

  template <class Call>
  struct TargetOf final : Target {
    explicit TargetOf(Call call) : call(std::move(call)) {}
    void Run(Args... args) override { static_cast<void>(call(std::forward<Args>(args)...)); }
    bool Equals(const Target& other) const override {
      if constexpr (std::equality_comparable<Call>) {
        const auto* alike = dynamic_cast<const TargetOf*>(&other);
        return alike && alike->call == call;
      }
      return false;
    }

    Call call;
  };

  // Owned through the base, so that each lambda does not cost the compiler a smart pointer of its own.
  template <class Call>
  static std::shared_ptr<Target> Hold(Call call) {
    return std::shared_ptr<Target>(static_cast<Target*>(new TargetOf<Call>(std::move(call))));
  }

  std::shared_ptr<Target> target;
  Lifeline lifeline;
};

}  // namespace Engine
