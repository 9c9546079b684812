/*
 * Walks through the parent centre as a parent would: binding a phone, changing a password, adding
 * children, linking accounts, reading news and sending feedback. Open starts an empty scene at a
 * fixed time, logs in with a token and shows the centre. Several scripts press a button too early
 * to see the hint and then do it properly, and the forms that reached the server show which
 * presses got through.
 */
#include "partner/core/ozzet_data.h"
#include "partner/core/ozzet_sdk_handler.h"
#include "partner/partner_test.h"
#include "partner/ui/centre/phone_number.h"
#include "partner/ui/screen_time/ui_parental_lock.h"
#include "platform/device/device.h"
#include "platform/graphics/picture.h"
#include "platform/storage/settings.h"

namespace Ozzet {
namespace {

using namespace testing;

TEST(PhoneNumber, EachAreaHasItsOwnLengths) {
  OzzetData::IsChinaVersion = false;
  // The third value is the hint number, with 0 for no problem. +852 takes 8 or 9 digits but not 7
  // or 10, +886 gives 2101 for a leading 0 and not the 2102 of a wrong length, and one digit is
  // enough for +60.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"+852", "1234567", 2102},   {"+852", "12345678", 0},    {"+852", "123456789", 0}, {"+852", "1234567890", 2102},
      {"+853", "1234567", 0},      {"+853", "12345678", 2102}, {"+886", "912345678", 0}, {"+886", "012345678", 2101},
      {"+86", "1380000000", 2102}, {"+1", "2025550100", 0},    {"+60", "1", 0},          {"+60", "", 2102}};
  for (const auto& [code, number, hint] : cases) {
    const PhoneArea& area = *std::ranges::find(PhoneAreas(), code, &PhoneArea::code);
    EXPECT_EQ(PhoneProblem(area, number).value_or(0), hint) << code << " " << number;
  }
}

class ParentCentre : public PartnerTest {
 protected:
  /// With the members of the account service's answer to the login.
  void Open(const std::string& member = "") {
    UseServer();
    // The text in member is put right behind the code, so it has to begin with a comma.
    server.On("/loginbytoken", {.body = R"({"Code": 1001)" + member + "}"});
    Play("clock \"2026-03-09 10:00:00\"\nstart TEST_Empty");
    OzzetSDKHandler::Get()->OzzetUInitialize();
    OzzetData::IsChinaVersion = isChinaEdition;
    OzzetData::Token = "t0ken";
    OzzetData::GameKey = "key";
    UIParentalLock::OpenParentCentre();
    EXPECT_EQ(Await("/loginbytoken")[0].body, "token=t0ken");
  }

  // Read by Open, so a test has to change it before that call.
  bool isChinaEdition = true;
};

TEST_F(ParentCentre, APhoneIsBoundWithACodeAndThenThePasswordCanChange) {
  server.On("/confirm-code", {.body = R"({"Code": 310})"});
  server.On("/my-account", {.body = R"({"Code": 1801, "Phone": "13800000000", "Area": "+86"})"});
  server.On("/change-password", {.body = R"({"Code": 601})"});
  Open();
  // The number is one digit short at first. The last 0 is typed after a tap near the right end of
  // the field, so that it is added behind the others.
  Play(R"(tap AccountTab
          tap PhoneNumber
          type 1380000000
          shot account
          tap SendCode
          expect text "Please confirm mobile number."
          tap PhoneNumber@0.9,0.5
          type 0
          tap SendCode)");
  EXPECT_EQ(Await("/confirm-code")[0].body, "phone=13800000000&area=%2B86");
  // After 178 more seconds the countdown has run out and the button offers to send again.
  // BindPhone without a password sends nothing, so the first /my-account form already has both
  // code and password.
  Play(R"(expect text 179
          tap SendCode
          skip 178
          expect text "Verification code expired"
          expect text "Send SMS"
          tap CodeRow/Code
          type 4711
          tap BindPhone
          tap PhonePassword
          type secret
          tap BindPhone)");
  Await("/confirm-code");
  EXPECT_EQ(Await("/my-account")[0].body, "phone=13800000000&area=%2B86&phonecode=4711&password=secret");

  // ChangePassword is pressed once before the new password is confirmed. That press must send
  // nothing, as the first form received holds all three fields.
  Play(R"(expect text "Connect Using Phone Number (Linked"
          expect no object CodeRow
          expect no object OzzetHint
          tap Phone/Bar
          wait 0.1
          tap Password/Bar
          tap OldPassword
          type secret
          tap NewPassword
          type better
          tap ChangePassword
          tap ConfirmPassword
          type better
          shot password
          tap ChangePassword)");
  EXPECT_EQ(Await("/change-password")[0].body, "currentpw=secret&newpw=better&verifypw=better");
  Play("expect text \"Enter Old Password\"");
}

TEST_F(ParentCentre, ChildrenAreAddedInOrderAndInheritNothing) {
  const std::string ada = R"({"Name": "Ada", "Sex": "2", "Face": "4", "Birthday": "2021/3/9"})";
  server.On("/my-kid", {.body = R"({"Code": 801, "KidIndex": 1, "Children": [)" + ada + R"(, {"Name": "Bo"}]})"});
  Open(R"(, "Children": [)" + ada + "]");
  Play(R"(tap AccountTab
          tap ChildrenTab
          expect text Ada
          shot child
          tap PickBirthday
          expect text 2021-03-09
          tap Kid3
          expect text "information in order"
          tap Kid2
          tap KidName
          type Bo
          expect no object OzzetHint
          tap SaveKid
          expect no object OzzetMessageBox within 0
          tap ChosenFace
          tap PickBirthday
          shot child_choices
          tap Face2
          tap DateDone
          expect no object OzzetHint
          tap SaveKid
          tap ButtonOk)");
  // Nothing of Ada's is taken over: sex is 1, and the birthday is the day of the clock set in
  // Open, since the picker was closed unchanged. A new child has no index.
  EXPECT_EQ(Await("/my-kid")[0].body, "name=Bo&sex=1&birthday=2026-03-09&face=2");
  Play("tap Kid1\ntap ButtonOk");
  // Ada exists already, so her index 0 is sent, and her birthday goes back in the form it came in,
  // though the page shows 2021-03-09.
  EXPECT_EQ(Await("/my-kid", 2)[1].body, "name=Ada&sex=2&birthday=2021%2F3%2F9&face=4&index=0");
}

TEST_F(ParentCentre, AFailedLinkIsNotReportedWithALaterOne) {
  FakeNativeClass sdk(NativeBridge::kActivity), agent("OzzetAndroidUtilAgent");
  sdk.answers = {{"isSupport", true}, {"getChannelName", "Ozzet"}, {"getSubChannelName", "shop"}};
  isChinaEdition = false;
  // The international edition has its own account address, so it has to point at the server before
  // Open waits for the login.
  Settings::Set("Ozzet.International.AccountAddress", server.Address());
  Open();
  Play("tap AccountTab\ntap Phone/Bar\nwait 0.1\ntap Social/Bar\ntap LinkFacebook");
  EXPECT_THAT(sdk.calls.back(), HasSubstr("linkFB"));
  // The Facebook link fails. The WeChat success that follows must not mark Facebook as linked too,
  // so its row still offers to connect.
  SdkSays("OnMessage", R"({"Code": 1805, "Message": "Taken"})");
  Play("expect text Taken\ntap LinkWeChat");
  SdkSays("OnMessage", R"({"Code": 1801})");
  Play(R"(expect text "WeChat connected success."
          expect text "Connect Using Facebook"
          shot social)");

  sdk.answers["getLaunchIntentForPackage"] = "intent";
  Play("tap AboutTab\ntap FollowOnWeChat");
  EXPECT_THAT(sdk.calls, IsSupersetOf({"getLaunchIntentForPackage(com.tencent.mm)", "startActivity(intent)"}));
}

TEST_F(ParentCentre, NewsAreAskedForOnceAndOpenOnlyWebLinks) {
  server.On("/u/p.png", {.body = std::string(AsText(Picture(70, 40, {255, 0, 0, 255}).EncodePng()))});
  // The first time is two hours before the clock set in Open, which gives "2hour". The time "soon"
  // cannot be read, but that entry is still shown with its link.
  server.On("/news", {.body = R"({"News": [
    {"TitleEN": "New pages", "KindEN": "Update", "ContentEN": "Six new animals.", "Time": "2026-03-09 08:00:00",
     "ImageUUID": "u", "ImageName": "p.png"},
    {"TitleEN": "Fair", "Time": "soon", "EventURL": "https://example.org/fair"},
    {"TitleEN": "Trap", "EventURL": "file:///etc/passwd"}]})"});
  Open();
  Play("tap NewsTab\ntap HelpTab");
  Await("/news");
  Play(R"(tap NewsTab
          expect text "Update 2hour(s"
          tap OpenLink#0
          tap OpenLink#1
          expect no text "Six new animals" within 0
          tap Entries/Bar
          expect text "Six new animals"
          expect pixel Entries/Picture "#ff0000" within 600
          shot news)");
  Await("/news");
  EXPECT_THAT(Device::OpenedAddresses(), ElementsAre("https://example.org/fair"));
}

TEST_F(ParentCentre, FeedbackIsKeptUntilTheServerHasIt) {
  server.On("/feedback", {.status = 500});
  Open();
  Play(R"(tap HelpTab
          tap FeedbackTab
          tap Submit
          expect text "Please select the problem"
          tap Other
          tap Problem
          type Crayons
          expect no object OzzetHint
          shot feedback
          device network None
          tap Submit
          expect text "requires internet"
          device network LocalNetwork
          tap Submit)");
  Settle();
  server.On("/feedback", {.body = "ok"});
  Play("expect text \"could not be sent\"\ntap Submit");
  EXPECT_EQ(Await("/feedback", 2)[1].body, "id=5&reason=Other%20issues.&question=Crayons");
  // Another feedback right after a good one is held back; 30 seconds later it goes out. It is the
  // third form received, so neither the offline press nor the hurried one reached the server.
  Play(R"(expect text "submitted successfully"
          tap NoSound
          tap Submit
          expect text "too frequent"
          skip 30
          tap Submit)");
  EXPECT_EQ(Await("/feedback", 3)[2].body, "id=1&reason=There%20was%20no%20sound.");

  Settings::Set("Ozzet.China.AccountAddress", "");
  Play("skip 30\ntap NoSound\ntap Submit\nexpect text \"could not be sent\"");
}

}  // namespace
}  // namespace Ozzet
