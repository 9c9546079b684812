/*
 * Checks dialog terms, the language buttons and the objects that vary by language. The fixture
 * doubles as the partner's language service, so a change made through the buttons comes back as a
 * line in the call list. The current code is global state in Localisation, which the variants
 * read.
 */
#include <set>

#include "core/core_test.h"
#include "core/dialogs/dialog_string.h"
#include "core/language/language_controller.h"
#include "core/language/language_variants.h"
#include "core/services/service_container.h"
#include "platform/base/names.h"
#include "platform/canvas/image.h"
#include "platform/graphics/sprite.h"
#include "platform/storage/localisation.h"
#include "platform/storage/settings.h"

namespace {

class Languages : public CoreTest, public IPartnerLanguageService {
  void ChangeLanguage(const PartnerLanguage& language) override {
    // The current code comes first in the line, to show that the game has already switched when
    // the partner is told.
    calls.push_back(fmt::format("{} {} {} {}", Localisation::CurrentCode(), language.extensionCode, language.code,
                                language.textTable));
  }
};

TEST_F(Languages, EveryDialogStringHasATermOfItsOwn) {
  using namespace Quorrin::UI;
  std::set<std::string> terms;
  for (const auto& [value, name] : Enumerators<DialogString>()) {
    EXPECT_TRUE(terms.insert(GetLocalisedKey(value)).second) << name;
    // The support address is the one string without a translation; its text comes from Settings,
    // as checked below.
    EXPECT_EQ(Localisation::HasTerm(GetLocalisedKey(value)), value != DialogString::SupportEmailAddress) << name;
  }
  Settings::Set("Support.EmailAddress", "help@example.org");
  EXPECT_EQ(GetLocalisedString(DialogString::SupportEmailAddress), "help@example.org");
  // A value outside the enumeration falls back to the default term.
  EXPECT_EQ(GetLocalisedKey(static_cast<DialogString>(99)), "Dialog/dialog_default");
}

TEST_F(Languages, TheButtonsGoRoundBothWaysAndTellThePartner) {
  ServiceContainer::AddService<IPartnerLanguageService>(this);
  const auto buttons = SceneObject::Create("Buttons")->AddComponent<LanguageController>();
  buttons->Previous();  // before it has a list
  Frames();
  // Drops whatever starting up reported, so that the list holds the button presses alone.
  TakeCalls();

  // The round is en-US, zh-CN, zh-TW. Going back from en-US wraps to zh-TW, which also shows that
  // the early press had no effect.
  buttons->Previous();
  buttons->Next();
  buttons->Next();
  // Changing through the manager switches the language without telling the partner, hence three
  // calls for four changes.
  LanguageManager::Instance()->NextLanguage();
  EXPECT_THAT(calls, ElementsAre("zh-TW zh-tw tw 2", "en-US en en 0", "zh-CN zh-cn cn 1"));
  EXPECT_EQ(Localisation::CurrentCode(), "zh-TW");
}

TEST_F(Languages, VariantsFollowTheCode) {
  Localisation::SetLanguage("zh-TW");
  const Ref<SceneObject> title = Make(R"({"Canvas": {}, "Image": {},
      "SwitchSpriteByLanguage": {"images": ["UI/icons#star", "UI/icons#moon", "UI/icons#heart"]},
      "LanguageSwitch": {"language_en": "En", "language_tw": "Tw", "language_cn": "Cn"},
      "children": [{"name": "En"}, {"name": "Tw"}, {"name": "Cn"}]})");
  // The images are ordered English, Taiwan, China, so zh-TW takes the second.
  EXPECT_EQ(title->GetComponent<Image>()->sprite, Resources().Load<Sprite>("UI/icons#moon"));

  title->GetComponent<LanguageSwitch>()->setlanguage("zh-CN");
  EXPECT_TRUE(FindObject("Cn") && !FindObject("Tw") && !FindObject("En"));
  // Codes are compared with case. An unknown one hides the shown child and logs an error instead
  // of keeping the old choice.
  title->GetComponent<LanguageSwitch>()->setlanguage("zh-cn");
  EXPECT_FALSE(FindObject("Cn"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Ozzet - Can't get current language!!"));
}

}  // namespace
