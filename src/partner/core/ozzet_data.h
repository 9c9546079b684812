#pragma once

#include <string>

#include "core/services/player_pref_keys.h"

namespace Ozzet {

/// The partner session of this run. Main thread only. `Token` and `SessionID` are secrets: never log them.
struct OzzetData {
  static constexpr char Version[] = "1.0.3";
  // Keys of the preferences. The token is kept through `RecoverTokenStore`.
  static constexpr const char* OzzetToken = PlayerPrefKeys::OzzetToken;
  static constexpr const char* OzzetShowNotice = PlayerPrefKeys::OzzetShowAnnouncement;

  static inline std::string Language;  // "cn", "tw" or "en"
  static inline std::string Token;     // the recover token of the last login
  static inline std::string GameKey;   // the setting "Ozzet.GameKey"
  static inline std::string SessionID;
  static inline std::string OpenID;

  // The selected child.
  static inline std::string KidName;
  static inline std::string KidFace;
  static inline int KidIndex = 0;

  static inline bool IsInit = false;
  static inline bool IsLogin = false;
  static inline bool IsChinaVersion = true;
  /// Selects the production hosts, and silences `OzzetDebugger`.
  static inline bool IsRelease = false;
};

/// What the deployment settings say of this game.
struct OzzetSDKConst {
  static OzzetSDKConst FromSettings();

  std::string GameKey;
  std::string GameId;
  bool IsRelease = false;
};

namespace OzzetDebugger {

/// Logs a warning, unless this is a release build.
void Debugger(const std::string& text);

}  // namespace OzzetDebugger
}  // namespace Ozzet
