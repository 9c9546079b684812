/*
 * Leads each legal button to a page in the SDK handler's web view. The local pages pass through
 * OpenLocalPage, which fills in the area, while the children's page takes its address from the
 * relay and falls back to the local privacy policy.
 */
#include "partner/ui/legal/ozzet_privacy_policy.h"

#include "core/configuration/configuration_service.h"
#include "partner/core/ozzet_data.h"
#include "partner/core/ozzet_sdk_handler.h"
#include "partner/net/ozzet_hosts.h"
#include "platform/base/strings.h"
#include "platform/runtime/application.h"
#include "platform/scene/schema.h"

namespace Ozzet {

void OzzetPrivacyPolicy::Describe(Schema<OzzetPrivacyPolicy>& schema) {
  schema.Method("OnPrivacyPolicy", &OzzetPrivacyPolicy::OnPrivacyPolicy);
  schema.Method("OnUserServices", &OzzetPrivacyPolicy::OnUserServices);
  schema.Method("OnChildPrivacyPolicy", &OzzetPrivacyPolicy::OnChildPrivacyPolicy);
  schema.Method("OnExit", &OzzetPrivacyPolicy::OnExit);
}

std::string OzzetPrivacyPolicy::CHILD_PRIVACY_POLICY() {
  const std::string target = Quorrin::Configuration::Local::ConfigurationService::Instance()->DeploymentTarget();
  // Only the exact target "staging" makes the second argument true.
  return OzzetHosts::RelayPage("/childprivacy", target == "staging");
}

void OzzetPrivacyPolicy::OpenLocalPage(std::string_view page) {
  // In the Chinese edition "&area={0}" becomes "&area=cn", in the others "&area=en".
  OzzetSDKHandler::Get()->OpenWebViewWithBar(ReplaceAll(page, "{0}", OzzetData::IsChinaVersion ? "cn" : "en"));
}

void OzzetPrivacyPolicy::OnChildPrivacyPolicy() {
  const std::string address = CHILD_PRIVACY_POLICY();
  // The relay's address is opened as it is, without the area step. The emptiness test comes first
  // so that the web view is not opened on an empty address.
  address.empty() ? OnPrivacyPolicy() : OzzetSDKHandler::Get()->OpenWebViewWithBar(address);
}

void OzzetPrivacyPolicy::OnExit() { Application::Quit(); }

}  // namespace Ozzet
