/*
 * Keeps a single list of delayed and repeating method calls and works through it by due time. Add
 * resolves the method's name at once, so a wrong name throws there and RunDue needs no lookup.
 */
#include "platform/scene/timed_calls.h"

#include "platform/base/names.h"
#include "platform/scene/component.h"
#include "platform/scene/type_list.h"

inline namespace Engine {
namespace {

struct TimedCall {
  bool Matches(const Component& component, std::string_view name) const {
    return owner == &component && (name.empty() || method.info->name == name);
  }

  Ref<Component> owner;
  BoundMethod method;
  double due;
  double period;
  bool isNew = true;
};

std::vector<TimedCall> calls;

}  // namespace

void TimedCalls::Add(Component& owner, std::string_view method, double delay, double period) {
  const BoundMethod bound = Types().ViewOf(owner).FindMethod(method);
  // RunDue passes no argument, so a method that takes one is refused like an unknown name.
  if (!bound.info || bound.info->argumentType) {
    throw std::logic_error(fmt::format("The schema of {} has no method {}()", ShortTypeName(typeid(owner)), method));
  }
  calls.push_back({&owner, bound, Time::Now() + delay, period});
}

void TimedCalls::Cancel(const Component& owner, std::string_view method) {
  std::erase_if(calls, [&](const TimedCall& call) { return call.Matches(owner, method); });
}

bool TimedCalls::IsPending(const Component& owner, std::string_view method) {
  return std::ranges::any_of(calls, [&](const TimedCall& call) { return call.Matches(owner, method); });
}

void TimedCalls::RunDue() {
  std::erase_if(calls, [](const TimedCall& call) { return !call.owner; });
  for (TimedCall& call : calls) call.isNew = false;

  while (true) {
    // New calls sort behind older ones, so a new one in front means that no older one is left.
    const auto next = std::ranges::min_element(calls, {}, [](auto& call) { return std::pair(call.isNew, call.due); });
    if (next == calls.end() || next->isNew || !Time::HasCome(next->due, Time::Now())) return;
    // Copied, and the list updated first, because the method may add or cancel calls and so move
    // or erase this entry. A repeating call catches up: due at 1.0 with a period of 0.5, it runs
    // three times at 2.1 and is next due at 2.5.
    const TimedCall call = *next;
    if (call.period > 0) {
      next->due += call.period;
    } else {
      calls.erase(next);
    }
    Guarded([&] { call.method.Call(*call.owner, {}); });
  }
}

}  // namespace Engine
