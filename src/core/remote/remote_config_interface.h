#pragma once

#include <optional>

#include "core/remote/config_value.h"
#include "platform/base/delegate.h"

namespace Quorrin::Configuration::Remote {

/// Values that a server can change without a new build. The app registers none, so every reader has its defaults.
class IRemoteConfig {
 public:
  using UpdatedHandler = Delegate<Ref<IRemoteConfig>>;

  virtual ~IRemoteConfig() = default;

  /// Only a value of exactly this kind: 30 is not a float, and 2.5 is not a text.
  template <class T>
  std::optional<T> TryGetValue(std::string_view key) const {
    const T* value = std::get_if<T>(Find(key));
    return value ? std::optional(*value) : std::nullopt;
  }

  /// The handler is called at once when there are values already, and then at every change.
  virtual void AddRemoteConfigUpdatedEvent(UpdatedHandler handler) = 0;
  virtual void RemoveRemoteConfigUpdatedEvent(const UpdatedHandler& handler) = 0;

 private:
  virtual const ConfigValue* Find(std::string_view key) const = 0;
};

/// The fallback stands in for a missing key, a value of another kind, and a missing service.
template <class T>
T ValueOr(const Ref<IRemoteConfig>& config, std::string_view key, T fallback) {
  return config ? config->TryGetValue<T>(key).value_or(fallback) : fallback;
}

}  // namespace Quorrin::Configuration::Remote
