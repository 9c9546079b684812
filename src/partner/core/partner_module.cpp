#include "partner/core/partner_module.h"

#include "core/language/language_controller.h"
#include "core/services/service_container.h"
#include "partner/core/ozzet_data.h"
#include "partner/core/ozzet_u.h"
#include "partner/ui/kit/ozzet_text_const.h"
#include "platform/scene/event.h"
#include "platform/storage/localisation.h"

namespace Ozzet {
namespace {

class PartnerLanguageService final : public Tracked, public IPartnerLanguageService {
 public:
  void ChangeLanguage(const PartnerLanguage& language) override {
    OzzetU::RunExtMethod("changeLanguage", language.extensionCode);
    OzzetData::Language = language.code;
    OzzetTextConst::SetLanguage(static_cast<EOzzetLanguage>(language.textTable));
  }
};

}  // namespace

void StartPartnerModule(std::string_view deploymentTarget) {
  OzzetData::IsRelease = deploymentTarget == "production";
  OzzetData::GameKey = OzzetSDKConst::FromSettings().GameKey;
  ServiceContainer::AddService<IPartnerLanguageService>(std::make_shared<PartnerLanguageService>());
  Localisation::Changed().Add(&FollowAppLanguage);
  FollowAppLanguage();
}

void FollowAppLanguage() { LanguageController::languageChange(); }

}  // namespace Ozzet
