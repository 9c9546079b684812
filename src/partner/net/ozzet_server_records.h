#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/json.h"

namespace JsonConvertWrapper {
class Members;
}

namespace Ozzet {

/// The kinds of usage log. A log's title is its kind's name in lower case.
enum class LogSave {
  LOGIN,
  INSTALL,
  ACTBTNCLICK,
  ACTDRAWOK,
  ACTDRAWDOWNLOAD,
  ACTENTER,
  ACTTIME,
  ADClick,
  ADSave,
  ParentCenterClick,
  ShareClick,
};

/// The device as the game server sees it. The id lives in the preferences.
struct OzzetMemberInfo {
  static OzzetMemberInfo OfThisDevice();

  static std::string OzzetId();
  static bool HasOzzetId() { return !OzzetId().empty(); }
  static void SetOzzetId(const std::string& id);
  static void Clear_OzzetId() { SetOzzetId({}); }

  std::string Equiptype;
  std::string Channel;
};

/// One text in the three languages.
struct OzzetAnnInfo {
  void ReadMembers(const JsonConvertWrapper::Members& json);
  /// A missing text is written as null.
  std::string ToJson() const;
  std::string ToString() const;

  std::optional<std::string> zh_cn, zh_tw, en;
};

struct OzzetActContent {
  std::string actinfo;  // JSON
  std::vector<std::string> actid;
};

/// One activity of `OzzetActContent::actinfo`.
struct OzzetActInfo {
  void ReadMembers(const JsonConvertWrapper::Members& json);

  OzzetAnnInfo title, info;
  std::string type, pictype, webview;
};

/// The relay's answer to the version request.
struct OzzetVersionData {
  void ReadMembers(const JsonConvertWrapper::Members& json);
  std::optional<OzzetActContent> GetActInfo() const;
  bool IsOpenPromotion() const { return promotionopen == 1; }

  std::string annver;
  Json actver;
  std::optional<OzzetAnnInfo> annInfo;
  Json actinfo;
  std::optional<std::vector<std::string>> actid;
  int promotionopen = 0;
};

}  // namespace Ozzet
