#include "partner/net/ozzet_server_records.h"

#include "core/utils/json_convert.h"
#include "partner/core/ozzet_data.h"
#include "partner/core/ozzet_u_interface.h"
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"

namespace Ozzet {

using JsonConvertWrapper::Members;

OzzetMemberInfo OzzetMemberInfo::OfThisDevice() {
  if (Device::kOperatingSystem.find("Android") == std::string_view::npos) return {"IOS", "iOS"};
  if (!OzzetData::IsChinaVersion) return {"Android", "GOOGLE"};
  // `OzzetU` starts only after consent, so this asks a form of its own.
  const std::string channel = OzzetUInterface::ForThisHost()->GetSubChannelName();
  if (channel.empty()) Log::Error("OzzetServer can't get Subchannel!");
  return {"Android", channel.empty() ? "AND" : channel};
}

std::string OzzetMemberInfo::OzzetId() { return Preferences::GetString(PlayerPrefKeys::OzzetId); }
void OzzetMemberInfo::SetOzzetId(const std::string& id) { Preferences::SetString(PlayerPrefKeys::OzzetId, id); }

void OzzetAnnInfo::ReadMembers(const Members& json) {
  json.Read("zh_cn", zh_cn);
  json.Read("zh_tw", zh_tw);
  json.Read("en", en);
}

std::string OzzetAnnInfo::ToJson() const {
  const auto value = [](const std::optional<std::string>& text) { return text ? Json(*text) : Json(); };
  return Json(Json::Members{{"zh_cn", value(zh_cn)}, {"zh_tw", value(zh_tw)}, {"en", value(en)}}).Dump();
}

std::string OzzetAnnInfo::ToString() const {
  return fmt::format("zh_cn:{}, zh_TW:{}, en:{}", zh_cn.value_or(""), zh_tw.value_or(""), en.value_or(""));
}

void OzzetActInfo::ReadMembers(const Members& json) {
  json.Read("title", title);
  json.Read("info", info);
  json.Read("type", type);
  json.Read("pictype", pictype);
  json.Read("webview", webview);
}

void OzzetVersionData::ReadMembers(const Members& json) {
  json.Read("annver", annver);
  json.Read("actver", actver);
  json.Read("annInfo", annInfo);
  json.Read("actinfo", actinfo);
  json.Read("actid", actid);
  json.Read("promotionopen", promotionopen);
}

std::optional<OzzetActContent> OzzetVersionData::GetActInfo() const {
  if (actinfo.IsNull() || !actid) return std::nullopt;
  return OzzetActContent{actinfo.Dump(), *actid};
}

}  // namespace Ozzet
