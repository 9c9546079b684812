#include "core/dialogs/dialog_string.h"

#include <utility>

#include "platform/storage/localisation.h"
#include "platform/storage/settings.h"

namespace Quorrin::UI {
namespace {

using enum DialogString;

constexpr char kDefaultTerm[] = "Dialog/dialog_default";
constexpr std::pair<DialogString, const char*> kTerms[] = {
    {InfoProcessing, "Dialog/dialog_info_processing"},
    {ErrorDownloading, "Dialog/dialog_error_downloading"},
    {ErrorNoInternetConnection, "Dialog/dialog_error_no_internet_connection"},
    {ErrorNoWifi, "Dialog/dialog_error_no_wifi"},
    {ErrorInsufficientDiskSpace_Download, "Dialog/dialog_errordialog_DiskSpace_Download"},
    {ErrorInsufficientDiskSpace_Save, "Dialog/dialog_error_insufficient_diskspace_save"},
    {ErrorConnectionTimeout, "Dialog/dialog_error_connection_timeout"},
    {ErrorGenericDownload, "Dialog/dialog_error_generic_download"},
    {ErrorParentsOnly, "Dialog/dialog_error_parents_only"},
    {WifiWarning, "Dialog/dialog_wifi_warning"},
    {AreYouEnjoyingThisApp, "Dialog/dialog_are_you_enjoying_this_app"},
    {WarningAppOutOfDate, "Dialog/dialog_warning_app_out_of_date"},
    {Yes, "Dialog/dialog_yes"},
    {No, "Dialog/dialog_no"},
    {WritePermissionRequired, "Dialog/dialog_write_permission_required"},
    {PleaseEmailSupport, "Dialog/dialog_please_email_support"},
    {TooManyStickersInPlayset, "Dialog/dialog_too_many_stickers_in_playset"},
    {InfoResetPlaysetCantBeUndone, "Dialog/dialog_info_reset_playset_cant_be_undone"},
    {InfoAllPlaysetDeleted, "Dialog/dialog_info_all_playset_deleted"},
    {SaveCurrentColoringPage, "Dialog/dialog_save_current_coloring_page"},
    {PromptBeforeQuit, "Dialog/dialog_prompt_before_quit"},
    {NoInstallWechat, "Share/share_no_install_wechat"},
    {SaveSucceed, "Share/save_succeed"},
    {SaveFailed, "Share/save_failed"},
};

}  // namespace

std::string DialogStringExtensions::GetLocalisedKey(DialogString type) {
  if (type == SupportEmailAddress) return Settings::Get("Support.EmailAddress");
  for (const auto& [candidate, term] : kTerms) {
    if (candidate == type) return term;
  }
  return kDefaultTerm;
}

std::string DialogStringExtensions::GetLocalisedString(DialogString type) {
  const std::string key = GetLocalisedKey(type);
  return type == SupportEmailAddress ? key : Localisation::Translate(key);
}

}  // namespace Quorrin::UI
