#include "partner/core/ozzet_u_callback.h"

#include "partner/core/ozzet_data.h"
#include "partner/core/ozzet_u.h"
#include "partner/core/read_record.h"
#include "platform/base/strings.h"
#include "platform/scene/schema.h"

namespace Ozzet {
namespace {

using enum OzzetUResult;

/// Any value of a message can be read as a text; a missing one is empty.
std::string TextOf(const Json& value) {
  if (value.IsNull()) return {};
  return value.IsText() ? value.AsText() : value.Dump();
}

struct OzzetUCallbackJSON {
  void ReadMembers(const JsonConvertWrapper::Members& json) {
    // A message without a code must not pass for a success.
    std::optional<int> code;
    json.Read("Code", code);
    Code = static_cast<OzzetUResult>(code.value());
    json.Read("Data", Data);
  }

  bool Has(std::string_view key) const { return !Data[key].IsNull(); }
  std::string Text(std::string_view key) const { return TextOf(Data[key]); }
  int Number(std::string_view key) const { return ParseNumber<int>(Text(key)).value_or(0); }

  OzzetUResult Code = RESULT_FAIL;
  Json Data;
};

/// The data is kept only when the message has the code that carries some.
std::optional<OzzetUCallbackJSON> parseCallbackJSON(const std::string& text, OzzetUResult codeWithData = RESULT_ITEM) {
  auto message = ReadRecord<OzzetUCallbackJSON>(text, "a message of the native SDK");
  if (message && message->Code != codeWithData) message->Data = {};
  return message;
}

std::optional<std::string> SessionIn(const std::string& extension) {
  constexpr std::string_view kBefore = ",session=";
  const size_t marker = extension.find(kBefore), end = extension.find(",uid=");
  if (marker == std::string::npos || end == std::string::npos || end < marker + kBefore.size()) return std::nullopt;
  return extension.substr(marker + kBefore.size(), end - marker - kBefore.size());
}

void SelectChild(const OzzetMember& member) {
  OzzetData::KidIndex = member.KidIndex;
  OzzetData::KidFace = member.KidFace;
  if (const OzzetChild* child = member.SelectedChild()) OzzetData::KidName = child->Name;
}

}  // namespace

void OzzetUCallback::Describe(Schema<OzzetUCallback>& schema) {
  schema.Method("OnInit", &OzzetUCallback::PassOnCode<&OzzetUCallbackEntity::OnInit>);
  schema.Method("OnLogout", &OzzetUCallback::PassOnCode<&OzzetUCallbackEntity::OnLogout>);
  schema.Method("OnRemoteLog", &OzzetUCallback::PassOnCode<&OzzetUCallbackEntity::OnRemoteLog>);
  schema.Method("OnStartGame", &OzzetUCallback::PassOnCode<&OzzetUCallbackEntity::OnStartGame>);
  schema.Method("OnStopGame", &OzzetUCallback::PassOnCode<&OzzetUCallbackEntity::OnStopGame>);
  schema.Method("OnLogin", &OzzetUCallback::OnLogin);
  schema.Method("OnPlayerDetails", &OzzetUCallback::OnPlayerDetails);
  schema.Method("OnState", &OzzetUCallback::OnState);
  schema.Method("OnDebugInfo", &OzzetUCallback::OnDebugInfo);
  schema.Method("OnRemoteLogValue", &OzzetUCallback::OnRemoteLogValue);
  schema.Method("OnExtMethod", &OzzetUCallback::OnExtMethod);
  schema.Method("OnExitCancelled", &OzzetUCallback::OnExitCancelled);
  schema.Method("OnShareScreen", &OzzetUCallback::OnShareScreen);
  schema.Method("OnFuncRequest", &OzzetUCallback::OnFuncRequest);
  schema.Method("OnWeChatAuthResp", &OzzetUCallback::OnWeChatAuthResp);
  schema.Method("OnMessage", &OzzetUCallback::OnMessage);
}

template <void (OzzetUCallbackEntity::*Receive)(OzzetUResult)>
void OzzetUCallback::PassOnCode(const std::string& text) {
  if (const auto message = parseCallbackJSON(text)) ((*entity).*Receive)(message->Code);
}

void OzzetUCallback::OnLogin(const std::string& text) {
  const auto message = parseCallbackJSON(text, RESULT_OK);
  if (!message) return;
  if (message->Code != RESULT_OK) return entity->OnLogin(message->Code, nullptr);

  OzzetUAccount account{.Version = message->Text("Version"),
                        .ChannelName = message->Text("ChannelName"),
                        .Account = message->Text("Account"),
                        .Username = message->Text("Username"),
                        .Phone = message->Text("Phone")};
  if (message->Has("RecoverToken")) OzzetData::Token = account.RecoverToken = message->Text("RecoverToken");
  if (message->Has("OpenID")) OzzetData::OpenID = account.OpenID = message->Text("OpenID");
  if (message->Has("ChannelParam_Ozzet_GameKey")) {
    account.Ozzet_GameKey = message->Text("ChannelParam_Ozzet_GameKey");
    const std::optional<std::string> session = SessionIn(message->Text("ChannelLoginExtention"));
    if (session) OzzetData::SessionID = account.Ozzet_SessionID = *session;
  }
  entity->OnLogin(RESULT_OK, &account);
}

void OzzetUCallback::OnPlayerDetails(const std::string& text) {
  const auto message = parseCallbackJSON(text);
  if (!message) return;
  if (message->Code != RESULT_ITEM) return entity->OnPlayerDetails(message->Code, nullptr);

  OzzetUPlayerDetails details{.Code = message->Number("Code"), .KidIndex = message->Number("KidIndex")};
  for (const auto& [name, field] : OzzetUPlayerDetails::kTexts) details.*field = message->Text(name);
  if (const Json& children = message->Data["Children"]; children.IsList()) {
    for (const Json& child : children.AsList()) {
      if (!child.IsObject()) continue;
      details.Children.push_back(
          {TextOf(child["Name"]), TextOf(child["Sex"]), TextOf(child["Face"]), TextOf(child["Birthday"])});
    }
  }
  entity->OnPlayerDetails(RESULT_ITEM, &details);
}

void OzzetUCallback::OnState(const std::string& text) {
  const auto message = parseCallbackJSON(text);
  if (!message || message->Code != RESULT_ITEM) return;
  entity->OnState({.Type = static_cast<OzzetUStateType>(message->Number("Type")),
                   .OrgState = message->Number("OrgState"),
                   .NewState = message->Number("NewState"),
                   .Op = static_cast<OzzetUOp>(message->Number("Op")),
                   .Reason = static_cast<OzzetUStateChangeReason>(message->Number("Reason"))});
}

void OzzetUCallback::OnDebugInfo(const std::string& text) {
  const auto message = parseCallbackJSON(text);
  if (message && message->Has("Message")) entity->OnDebugInfo(message->Text("Message"));
}

void OzzetUCallback::OnRemoteLogValue(const std::string& text) {
  if (const auto message = parseCallbackJSON(text)) {
    entity->OnRemoteLogValue(message->Code, message->Text("Key"), message->Number("Value"), message->Text("Msg"));
  }
}

void OzzetUCallback::OnExtMethod(const std::string& text) {
  if (const auto message = parseCallbackJSON(text)) {
    entity->OnExtMethod(message->Code, {message->Text("Cookie"), message->Number("Code"), message->Text("Message")});
  }
}

void OzzetUCallback::OnShareScreen(const std::string& text) {
  const auto message = parseCallbackJSON(text, RESULT_OK);
  if (message) entity->OnShareScreen(message->Code, message->Text("File"));
}

void OzzetUCallback::OnFuncRequest(const std::string& text) {
  if (const auto message = parseCallbackJSON(text, RESULT_FUNC_REQUEST)) {
    entity->OnFuncRequest(message->Code, message->Text("Func"), message->Text("Id"), message->Text("Arg"));
  }
}

void OzzetUCallback::OnWeChatAuthResp(const std::string& text) {
  const std::vector<std::string> parts = Split(text, ',');
  if (const auto errCode = ParseNumber<int>(parts[0])) OzzetU::WXApiResp(*errCode, parts.size() > 1 ? parts[1] : "");
}

void OzzetUCallback::OnMessage(const std::string& message) {
  if (Trim(message).empty() || Trim(message) == "null") return;
  const auto response = ReadRecord<OzzetResponse>(message, "a relayed answer");
  if (!response) return;

  using enum ESDKErrorCode;
  switch (static_cast<ESDKErrorCode>(response->Code)) {
    case InitOK:
      return entity->OnInit(RESULT_OK);
    case LoginOK:
    case SignupOK:
    case ResetPasswordOK:
    case LoginByTokenOK:
      if (response->Data) OnServerLogin(*response->Data);
      return;
    case MyKidOK:
    case SelectKidOK:
      if (!response->Data) return;
      SelectChild(*response->Data);
      return entity->OnExtMethod(RESULT_OK, {.Cookie = "changeChildData"});
    case LogoutOK:
      OzzetData::OpenID = OzzetData::SessionID = OzzetData::KidFace = "";
      OzzetData::KidIndex = 0;
      return entity->OnLogout(RESULT_OK);
    default:
      return entity->OnExtMethod(RESULT_OK, {.Code = response->Code, .Message = message});
  }
}

void OzzetUCallback::OnServerLogin(const OzzetMember& member) {
  OzzetData::OpenID = member.OpenID;
  OzzetData::SessionID = member.SessionID;
  OzzetData::Token = member.Token;
  SelectChild(member);
  const OzzetUAccount account{.Version = OzzetData::Version,
                              .Account = member.Account,
                              .RecoverToken = member.Token,
                              .OpenID = member.OpenID,
                              .Phone = member.Phone,
                              .Ozzet_SessionID = member.SessionID};
  entity->OnLogin(RESULT_OK, &account);
}

}  // namespace Ozzet
