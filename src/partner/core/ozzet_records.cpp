#include "partner/core/ozzet_records.h"

#include "core/utils/json_convert.h"
#include "partner/net/ozzet_hosts.h"
#include "partner/ui/kit/ozzet_text_const.h"
#include "platform/net/url.h"

namespace Ozzet {
namespace {

using JsonConvertWrapper::Members;

DateTime ReadTime(const Members& json, std::string_view name) {
  std::string text;
  json.Read(name, text);
  return DateTime::Parse(text).value_or(DateTime());
}

}  // namespace

void OzzetChild::ReadMembers(const Members& json) {
  json.Read("Name", Name);
  json.Read("Sex", Sex);
  json.Read("Face", Face);
  json.Read("Birthday", Birthday);
}

void OzzetMember::ReadMembers(const Members& json) {
  json.Read("Code", Code);
  for (const auto& [name, field] : kTexts) json.Read(name, this->*field);
  CreateTime = ReadTime(json, "CreateTime");
  LoginTime = ReadTime(json, "LoginTime");
  json.Read("KidIndex", KidIndex);
  json.Read("Children", Children);
}

const OzzetChild* OzzetMember::SelectedChild() const {
  return KidIndex >= 0 && KidIndex < std::ssize(Children) ? &Children[static_cast<size_t>(KidIndex)] : nullptr;
}

void OzzetResponse::ReadMembers(const Members& json) {
  json.Read("Data", Data);
  json.Read("Code", Code);
  json.Read("Message", Message);
}

void TNews::ReadMembers(const Members& json) {
  json.Read("TitleTW", TitleTW);
  json.Read("TitleCN", TitleCN);
  json.Read("TitleEN", TitleEN);
  json.Read("KindTW", KindTW);
  json.Read("KindCN", KindCN);
  json.Read("KindEN", KindEN);
  json.Read("ContentTW", ContentTW);
  json.Read("ContentCN", ContentCN);
  json.Read("ContentEN", ContentEN);
  json.Read("EventURL", EventURL);
  json.Read("ImageUUID", ImageUUID);
  json.Read("ImageName", ImageName);
  json.Read("Time", Time);
}

std::string TNews::ImageURL() const {
  if (ImageUUID.empty() || ImageName.empty()) return {};
  return OzzetHosts::NewsImage(Url::Escape(ImageUUID) + "/" + Url::Escape(ImageName));
}

const std::string& TNews::Title() const { return OzzetTextConst::Choose(TitleTW, TitleCN, TitleEN); }
const std::string& TNews::Kind() const { return OzzetTextConst::Choose(KindTW, KindCN, KindEN); }
const std::string& TNews::Content() const { return OzzetTextConst::Choose(ContentTW, ContentCN, ContentEN); }

void OzzetNews::ReadMembers(const Members& json) { json.Read("News", News); }

}  // namespace Ozzet
