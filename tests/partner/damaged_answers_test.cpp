/*
 * Damages one server answer at a time and checks that the app still starts and that the parent
 * centre can be opened, used and left. The suite runs once for each kind of damage in kDamages.
 * Answer installs the whole set of replies anew, so a call for the next path also mends the one
 * before it. The id reply is damaged before the app starts, and the others follow in turn, each
 * with its own visit to the centre.
 */
#include "partner/core/ozzet_data.h"
#include "partner/net/ozzet_network.h"
#include "partner/net/ozzet_server.h"
#include "partner/partner_test.h"
#include "platform/base/names.h"
#include "platform/graphics/picture.h"
#include "platform/storage/settings.h"
#include "support/damage.h"

namespace Ozzet {
namespace {

class DamagedAnswers : public PartnerTest, public testing::WithParamInterface<Damage> {
 protected:
  /// Every answer is good, but for the one at `damagedPath`.
  void Answer(std::string_view damagedPath) {
    const std::pair<std::string, std::string> answers[] = {
        {"/fastozzetidget", R"({"ozzetid": "c1"})"},
        {"/versionget", R"({"annver": 1, "annInfo": {"en": "Puffins", "zh_cn": "鸟", "zh_tw": "鳥"}})"},
        {"/loginbytoken", R"({"Code": 1001, "Phone": "13800000000", "Area": "+86",
                              "Children": [{"Name": "Ada", "Sex": "2", "Face": "4", "Birthday": "2021/3/9"}]})"},
        {"/news",
         R"({"News": [{"TitleEN": "New", "Time": "2026-03-09 08:00:00", "ImageUUID": "u", "ImageName": "p"}]})"},
        {"/u/p", std::string(AsText(Picture(70, 40).EncodePng()))},
        {"/my-kid", R"({"Code": 801, "KidIndex": 0, "KidFace": "3", "Children": [{"Name": "Bo", "Face": "3"}]})"},
        {"/confirm-code", R"({"Code": 310})"},
        {"/my-account", R"({"Code": 1801, "Phone": "13800000000", "Area": "+86"})"},
        {"/change-password", R"({"Code": 601})"},
        {"/feedback", "thanks"}};
    for (const auto& [path, body] : answers) {
      server.On(path,
                {.body = path == damagedPath ? std::string(AsText(Damaged(ToBytes(body), GetParam(), random))) : body});
    }
  }

  // Seeded from the kind of damage, so a failing case can be run again with the same damage.
  RandomSource random{static_cast<std::uint64_t>(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(Each, DamagedAnswers, testing::ValuesIn(kDamages),
                         [](const auto& test) { return EnumName(test.param); });

TEST_P(DamagedAnswers, LeaveTheAppAndTheParentCentreUsable) {
  UseServer();
  Settings::Set("Ozzet.GameKey", "key");
  Answer("/fastozzetidget");
  Play("allow errors \n include past_tutorial.steps \n start \n expect scene SCN_MainMenu within 20");
  Settle();

  for (const char* path : {"/versionget", "/loginbytoken", "/news", "/u/p", "/my-kid", "/confirm-code", "/my-account",
                           "/change-password", "/feedback"}) {
    SCOPED_TRACE(path);
    Answer(path);
    // Counted before anything asks for the damaged reply. The check at the end of the round needs
    // more requests than this, or the round would pass without the damaged reply being fetched at
    // all.
    const size_t asked = server.Requests(path).size();
    OzzetServer::Get()->GetOzzetVersionInfo();
    OzzetData::Token = "t0ken";
    Play("include go_home.steps \n tap ParentsButton \n include pass_lock.steps");
    Settle();
    Play("tap AccountTab \n tap ChildrenTab \n tap NewsTab");
    // The forms answer into the pages that are shown.
    const Ref<OzzetNetwork> network = OzzetNetwork::Get();
    network->SendMyKid("Bo", "1", "2021/3/9", "3", 0);
    network->SendConfirmCode("13800000000", "+86");
    network->SendMyAccount("13800000000", "1234", "+86", "pw");
    network->SendChangePassword("a", "b", "b");
    network->SendFeedback(1, "why", "", "", {});
    Settle();
    Play("wait 1 \n tap LeaveCentre \n tap ButtonOk \n include go_home.steps");
    EXPECT_GT(server.Requests(path).size(), asked);
  }
  // Whether damage logs an error depends on its kind and place, so the errors are taken here
  // without a look at their text.
  TakeErrors();
}

}  // namespace
}  // namespace Ozzet
