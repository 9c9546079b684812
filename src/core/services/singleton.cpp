#include "core/services/singleton.h"

#include "platform/base/names.h"

namespace Quorrin::Core {

void SingletonBase::Initialize() {
  if (isInitialized) return;
  OnInitialize();
  isInitialized = true;
  initialized.Trigger();
}

Ref<SceneObject> SingletonBase::CreateHolder(const std::type_info& type) {
  const Ref<SceneObject> holder = SceneObject::Create("(Singleton) " + ShortTypeName(type));
  holder->KeepAcrossScenes();
  return holder;
}

}  // namespace Quorrin::Core
