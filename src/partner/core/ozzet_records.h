#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/device/date_time.h"

namespace JsonConvertWrapper {
class Members;
}

// The records of the partner's account service. Every member of an answer is optional.
namespace Ozzet {

enum class ESDKErrorCode {
  NotInitYet = 30,
  NoAccount = 31,
  DBError = 33,
  ServerClose = 34,
  InitOK = 101,
  LoginOK = 201,
  OpenWeChat = 205,
  DeviceFull = 206,
  SignupOK = 301,
  ConfirmCodeOK = 310,
  ChangePasswordOK = 601,
  ResetPasswordOK = 701,
  MyKidOK = 801,
  LoginByTokenOK = 1001,
  NoToken = 1002,
  TokenError = 1003,
  SelectKidOK = 1501,
  LogoutOK = 1601,
  MyAccontOK = 1801,
  ServerUnreachable = 8002,
};

struct OzzetChild {
  void ReadMembers(const JsonConvertWrapper::Members& json);

  std::string Name;
  std::string Sex;   // "1" for a boy, "2" for a girl
  std::string Face;  // the picture's number, from "1"
  std::string Birthday;
};

struct OzzetMember {
  void ReadMembers(const JsonConvertWrapper::Members& json);
  /// Null when `KidIndex` lies outside the list.
  const OzzetChild* SelectedChild() const;

  int Code = 0;  // an `ESDKErrorCode`
  std::string Message;
  std::string Account, OpenID, FBID, WeChatID, SessionID, Token, Provider, SocialID;
  DateTime CreateTime, LoginTime;
  std::string Language, Channel, Area, Phone, EMail;
  int KidIndex = 0;
  std::string KidFace;
  std::vector<OzzetChild> Children;  // in slot order

  /// The text fields, by their names in a message.
  static constexpr std::pair<const char*, std::string OzzetMember::*> kTexts[] = {
      {"Message", &OzzetMember::Message},   {"Account", &OzzetMember::Account},
      {"OpenID", &OzzetMember::OpenID},     {"FBID", &OzzetMember::FBID},
      {"WeChatID", &OzzetMember::WeChatID}, {"SessionID", &OzzetMember::SessionID},
      {"Token", &OzzetMember::Token},       {"Provider", &OzzetMember::Provider},
      {"SocialID", &OzzetMember::SocialID}, {"Language", &OzzetMember::Language},
      {"Channel", &OzzetMember::Channel},   {"Area", &OzzetMember::Area},
      {"Phone", &OzzetMember::Phone},       {"EMail", &OzzetMember::EMail},
      {"KidFace", &OzzetMember::KidFace}};
};

/// A server's answer as the native SDK relays it.
struct OzzetResponse {
  void ReadMembers(const JsonConvertWrapper::Members& json);

  std::optional<OzzetMember> Data;
  int Code = 0;
  std::string Message;
};

struct TNews {
  void ReadMembers(const JsonConvertWrapper::Members& json);

  /// Nothing when `Time` cannot be read.
  std::optional<DateTime> UpdateDate() const { return DateTime::Parse(Time); }
  /// Empty without a picture, and without an address for pictures.
  std::string ImageURL() const;
  // In the language of the text table.
  const std::string& Title() const;
  const std::string& Kind() const;
  const std::string& Content() const;

  std::string TitleTW, TitleCN, TitleEN;
  std::string KindTW, KindCN, KindEN;
  std::string ContentTW, ContentCN, ContentEN;
  std::string EventURL, ImageUUID, ImageName, Time;
};

struct OzzetNews {
  void ReadMembers(const JsonConvertWrapper::Members& json);

  std::vector<TNews> News;
};

}  // namespace Ozzet
