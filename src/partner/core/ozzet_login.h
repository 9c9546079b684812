#pragma once

#include "platform/scene/component.h"

namespace Ozzet {

/// Starts the partner's clients in the first scene. Until a parent has agreed once, it shows the consent panel and
/// stops game time.
class OzzetLogin final : public Component {
 public:
  static constexpr char OZZET_PRIVACY[] = "ozzet_privacy";

  static void Describe(Schema<OzzetLogin>& schema);
  void OnPrivacyAgree();

 private:
  void OnCreated() override;
  void Start() override;

  Ref<SceneObject> ozzet_privacy;  // without a panel nobody is asked
};

}  // namespace Ozzet
