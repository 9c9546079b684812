#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "platform/base/ref.h"

namespace Quorrin::Core {

/// Maps a type, as a rule an interface, to the one object that serves it. A service is a `Tracked` object, which its
/// maker keeps alive or hands over. Main thread only.
///
///     ServiceContainer::AddService<IDialogService>(DialogService::Instance());
///     if (const auto dialogs = ServiceContainer::GetService<IDialogService>()) dialogs->HideLoadingOverlay();
class ServiceContainer final {
 public:
  /// Replaces an earlier service of that type.
  template <class T>
  static void AddService(const std::type_identity_t<Ref<T>>& provider) {
    Add(typeid(T), provider.template As<Tracked>());
  }

  /// For a plain object that nobody else owns: it lives until it is replaced or removed.
  template <class T, class Service>
  static void AddService(std::shared_ptr<Service> provider) {
    static_assert(std::derived_from<Service, T>);
    Add(typeid(T), provider.get(), provider);
  }

  /// The service is removed when the next scene unloads, whichever scene that is.
  template <class T>
  static void AddServiceForActiveSceneDuration(const std::type_identity_t<Ref<T>>& provider) {
    AddService<T>(provider);
    RemoveServiceOnSceneEnd(typeid(T));
  }

  /// False, with a warning in the log, when none is registered.
  template <class T>
  static Ref<T> GetService() {
    return Get(typeid(T)).As<T>();
  }

  /// Warns when none is registered.
  template <class T>
  static void RemoveService() {
    RemoveService(typeid(T));
  }
  static void RemoveService(const std::type_info& type);

 private:
  static void Add(const std::type_info& type, Ref<Tracked> provider, std::shared_ptr<Tracked> owned = nullptr);
  static Ref<Tracked> Get(const std::type_info& type);
  static void RemoveServiceOnSceneEnd(const std::type_info& type);
};

}  // namespace Quorrin::Core

// Every folder asks for services, so the name needs no prefix.
using Quorrin::Core::ServiceContainer;
