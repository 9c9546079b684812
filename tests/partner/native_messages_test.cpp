/*
 * Sends messages under the names of the SDK's callbacks and checks which OzzetU callback they
 * reach and with what values. The fixture registers itself as the callback entity, and its
 * overrides write what they receive into heard. The table pairs a handler name and message text
 * with the expected string, where an empty string means that no callback came.
 */
#include "partner/core/ozzet_u.h"
#include "partner/partner_test.h"
#include "platform/base/names.h"
#include "platform/base/strings.h"

namespace Ozzet {
namespace {

using namespace testing;
using Words = const std::string&;

/// Stands in the SDK handler's place, and spells out what reaches it.
class NativeMessages : public PartnerTest, public OzzetUCallbackEntity {
 protected:
  // Formats each value as text and joins them with bars, so empty fields stay visible: an empty
  // phone, index 0 and no sex give "|0|".
  template <class... Values>
  void Hear(const Values&... values) {
    heard = Join(std::vector<std::string>{fmt::format("{}", values)...}, "|");
  }

  void OnDebugInfo(Words info) override { Hear(info); }
  void OnState(const OzzetUState& state) override {
    Hear(EnumName(state.Type), state.OrgState, state.NewState, EnumName(state.Op));
  }
  void OnPlayerDetails(OzzetUResult, const OzzetUPlayerDetails* details) override {
    if (!details) return Hear("none");
    Hear(details->Phone, details->KidIndex, details->Children.empty() ? "" : details->Children.back().Sex);
  }
  void OnRemoteLogValue(OzzetUResult, Words key, int value, Words msg) override { Hear(key, value, msg); }
  void OnStopGame(OzzetUResult code) override { Hear(EnumName(code)); }
  void OnExtMethod(OzzetUResult, const OzzetUExtMethodResult& result) override { Hear(result.Cookie, result.Code); }
  void OnShareScreen(OzzetUResult, Words path) override { Hear("path", path); }
  void OnExitCancelled() override { Hear("cancelled"); }
  void OnFuncRequest(OzzetUResult, Words func, Words id, Words arg) override { Hear(func, id, arg); }

  std::string heard;
};

TEST_F(NativeMessages, DataCountsOnlyUnderItsCodeAndWhatDoesNotFitKeepsItsDefault) {
  Start("TEST_Empty");
  OzzetU::initialize(this);
  // Code 6 lets the data through for several handlers, but OnShareScreen wants 0. Under another
  // code the callback is left out, or comes with defaults as OnExtMethod does. Values are
  // converted where they fit: the text "2" becomes 2 and the number 555 becomes text, while "x"
  // leaves 0. An OnMessage arrives as OnExtMethod with its code, but 1501 brings the cookie
  // changeChildData instead, and needs data to be passed on.
  constexpr std::array<const char*, 3> kCases[] = {
      {"OnState", R"({"Code": 6, "Data": {"Type": 1, "OrgState": "x", "NewState": "2", "Op": 7}})",
       "STATE_TYPE_JOB|0|2|OP_STARTGAME"},
      {"OnState", R"({"Code": 0, "Data": {"Type": 1}})", ""},
      {"OnDebugInfo", R"({"Code": 6, "Data": {"Message": "hello"}})", "hello"},
      {"OnDebugInfo", R"({"Code": 0, "Data": {"Message": "hello"}})", ""},
      {"OnPlayerDetails", R"({"Code": 6, "Data": {"Phone": 555, "KidIndex": "1", "Children": [{"Sex": 2}]}})",
       "555|1|2"},
      {"OnPlayerDetails", R"({"Code": 6, "Data": {"Children": "two"}})", "|0|"},
      {"OnPlayerDetails", R"({"Code": 2})", "none"},
      {"OnRemoteLogValue", R"({"Code": 6, "Data": {"Key": "k", "Value": "-3", "Msg": "m"}})", "k|-3|m"},
      {"OnRemoteLogValue", R"({"Code": 6, "Data": [1]})", "|0|"},
      {"OnStopGame", R"({"Code": 12})", "RESULT_NOT_INSTALL"},
      {"OnExtMethod", R"({"Code": 6, "Data": {"Cookie": "c", "Code": 31}})", "c|31"},
      {"OnExtMethod", R"({"Code": 0, "Data": {"Cookie": "c", "Code": 31}})", "|0"},
      {"OnShareScreen", R"({"Code": 0, "Data": {"File": "a.png"}})", "path|a.png"},
      {"OnShareScreen", R"({"Code": 2, "Data": {"File": "a.png"}})", "path|"},
      {"OnFuncRequest", R"({"Code": 8, "Data": {"Func": "f", "Id": 4}})", "f|4|"},
      {"OnExitCancelled", "{", "cancelled"},
      {"OnWeChatAuthResp", "", ""},
      {"OnMessage", R"({"Code": 34})", "|34"},
      {"OnMessage", R"({"Code": 1501, "Data": {"KidIndex": 3}})", "changeChildData|0"},
      {"OnMessage", R"({"Code": 1501})", ""},
  };
  for (const auto& [handler, text, expected] : kCases) {
    // Without this, a message that reaches no callback would be judged by what the case before it
    // left.
    heard.clear();
    SdkSays(handler, text);
    EXPECT_EQ(heard, expected) << handler << " " << text;
  }
}

}  // namespace
}  // namespace Ozzet
