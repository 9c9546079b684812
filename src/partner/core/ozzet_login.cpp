#include "partner/core/ozzet_login.h"

#include "core/links/deep_link_service.h"
#include "partner/core/ozzet_sdk_handler.h"
#include "partner/net/ozzet_network.h"
#include "partner/net/ozzet_server.h"
#include "platform/base/time.h"
#include "platform/scene/schema.h"
#include "platform/storage/preferences.h"

namespace Ozzet {

void OzzetLogin::Describe(Schema<OzzetLogin>& schema) {
  schema.Field("ozzet_privacy", &OzzetLogin::ozzet_privacy);
  schema.Method("OnPrivacyAgree", &OzzetLogin::OnPrivacyAgree);
}

void OzzetLogin::OnCreated() { OzzetServer::SetVisible(true); }

void OzzetLogin::Start() {
  DeepLinkService::Instance();
  if (!ozzet_privacy || Preferences::GetInt(OZZET_PRIVACY) != 0) return OnPrivacyAgree();
  ozzet_privacy->SetActive(true);
  Time::SetScale(0);
}

void OzzetLogin::OnPrivacyAgree() {
  if (ozzet_privacy) ozzet_privacy->SetActive(false);
  Preferences::SetInt(OZZET_PRIVACY, 1);
  Time::SetScale(1);
  const Ref<OzzetSDKHandler> handler = OzzetSDKHandler::Get();
  if (OzzetNetwork::CheckNetwork()) handler->OzzetInit({handler, &OzzetSDKHandler::LoginSilently});
}

}  // namespace Ozzet
