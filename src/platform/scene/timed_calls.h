#pragma once

#include <string_view>

inline namespace Engine {

class Component;

/// The scheduler behind `Component::Invoke`.
namespace TimedCalls {

/// A period of 0 calls once.
void Add(Component& owner, std::string_view method, double delay, double period);
void Cancel(const Component& owner, std::string_view method);
bool IsPending(const Component& owner, std::string_view method);
/// Makes the calls that are due, earliest first. Those added meanwhile wait for the next frame.
void RunDue();

}  // namespace TimedCalls
}  // namespace Engine
