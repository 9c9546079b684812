#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Ozzet {

/// Serves the buttons that lead to the legal pages.
class OzzetPrivacyPolicy final : public Component {
 public:
  // The pages that ship with the app. "{0}" stands for the area.
  static constexpr char LOCAL_PRIVACY_POLICY[] =
      "file:///android_asset/local_policy/privacypolicy_ozzet.html?&area={0}";
  static constexpr char LOCAL_USERSERVICE[] = "file:///android_asset/local_policy/userservice_ozzet.html?&area={0}";
  /// Empty when no relay is set.
  static std::string CHILD_PRIVACY_POLICY();

  static void Describe(Schema<OzzetPrivacyPolicy>& schema);

  /// Opens one of the two local pages, for the area of this edition.
  static void OpenLocalPage(std::string_view page);

  void OnPrivacyPolicy() { OpenLocalPage(LOCAL_PRIVACY_POLICY); }
  void OnUserServices() { OpenLocalPage(LOCAL_USERSERVICE); }
  /// Without a relay it opens the privacy policy, which speaks of children too.
  void OnChildPrivacyPolicy();
  void OnExit();
};

}  // namespace Ozzet
