#pragma once

#include <string>

namespace Quorrin::UI {

/// The texts of the app's dialogs.
enum class DialogString {
  InfoProcessing,
  ErrorDownloading,
  ErrorUnspecified,
  ErrorNoInternetConnection,
  ErrorNoWifi,
  ErrorInsufficientDiskSpace_Download,
  ErrorInsufficientDiskSpace_Save,
  ErrorConnectionTimeout,
  ErrorGenericDownload,
  ErrorParentsOnly,
  WifiWarning,
  AreYouEnjoyingThisApp,
  WarningAppOutOfDate,
  Yes,
  No,
  WritePermissionRequired,
  PleaseEmailSupport,
  SupportEmailAddress,
  TooManyStickersInPlayset,
  InfoResetPlaysetCantBeUndone,
  InfoAllPlaysetDeleted,
  SaveCurrentColoringPage,
  PromptBeforeQuit,
  NoInstallWechat,
  SaveSucceed,
  SaveFailed,
};

/// An inline namespace, so that `GetLocalisedString(DialogString::Yes)` needs no prefix.
inline namespace DialogStringExtensions {

/// The localisation term. For `SupportEmailAddress` it is the address itself, the setting "Support.EmailAddress".
std::string GetLocalisedKey(DialogString type);
/// The text in the current language.
std::string GetLocalisedString(DialogString type);

}  // namespace DialogStringExtensions

}  // namespace Quorrin::UI
