#pragma once

/// The names of the values that the app keeps in `Preferences`, and the two build flags. A flag is an int, 0 or 1.
namespace PlayerPrefKeys {

/// Content comes from downloadable packages rather than from the embedded resources.
constexpr bool RemoteBuild = true;
/// Pages, stickers and playsets unlock as the child colours.
constexpr bool IsProgressionEnabled = true;

// Floats, in decibels.
constexpr char AudioMasterVolume[] = "Vantel.Settings.AudioMasterVolume";
constexpr char AudioMusicVolume[] = "Vantel.Settings.AudioMusicVolume";
constexpr char AudioSFXVolume[] = "Vantel.Settings.AudioSFXVolume";

// Floats, in seconds.
constexpr char SecondsInAppPrefString[] = "quorrin.metrics.seconds_in_app";
constexpr char SecondsInAppSinceLastRateRequestPrefString[] = "quorrin.metrics.seconds_in_app_since_last_rate_request";

// Flags.
constexpr char WifiDownloadsEnabled[] = "Vantel.Network.WifiDownloadsEnabled";
constexpr char UserReviewedAppPrefString[] = "quorrin.in_app_review.user_reviewed_app";
constexpr char InAppReviewShownAtLeastOncePrefString[] = "quorrin.in_app_review.shown_at_least_once";
constexpr char NewPlaysetUnlocked[] = "Vantel.Progression.NewPlaysetUnlocked";
constexpr char NewColouringUnlocked[] = "Vantel.Progression.NewColouringUnlocked";
constexpr char NewStickerUnlocked[] = "Vantel.Progression.NewStickerUnlocked";
constexpr char ColorInLinesShownAtLeastOncePrefString[] = "quorrin.colour_in_lines.shown_at_least_once";
constexpr char PlaysetLunavaleGatesOpened[] = "Vantel.Playset.Lunavale.GatesOpened";
constexpr char BackgroundMusic[] = "Ozzet.Background.Music";
constexpr char OzzetShowAnnouncement[] = "OzzetShowNotice";
constexpr char OzzetWhatsNewStickerClick[] = "Ozzet.WhatsNew.Stickers.Click";
constexpr char OzzetWhatsNewPlaysetClick[] = "Ozzet.WhatsNew.PlaySet.Click";

// Ints.
constexpr char SessionCountPrefString[] = "quorrin.metrics.session_count";
constexpr char ColoringPagesSinceUnlockKey[] = "Vantel.Progression.ColoringPagesSinceUnlock";
constexpr char PlaysetLunavaleLastDayPlayed[] = "Vantel.Playset.Lunavale.LastDayPlayed";
constexpr char PlaysetLunavaleMusicSheetLastPage[] = "Vantel.Playset.Lunavale.MusicSheetLasPage";
constexpr char NumParentCenterEntered[] = "Vantel.Insights.NumParentCenterEntered";
constexpr char NumPlayerSessions[] = "Vantel.Insights.NumPlayerSessions";
constexpr char NumTutorialSeen[] = "Vantel.Insights.NumTutorialSeen";
constexpr char NumTutorialPageReached[] = "Vantel.Insights.NumTutorialPageReached";
constexpr char NumMoreAppsClicked[] = "Vantel.Insights.NumMoreAppsClicked";
constexpr char TutotialState[] = "Ozzet.Tutorial.State";

// Texts.
constexpr char PlaysetLunavaleVegetablePatch[] = "Vantel.Playset.Lunavale.VegPatch";
constexpr char NumPlayerSessionsBucketed[] = "Vantel.Insights.NumPlayerSessionsBucketed";
constexpr char OzzetToken[] = "OzzetToken";
constexpr char OzzetId[] = "Ozzet.MemberData.ZorbelID";
constexpr char OzzetAnnouncementVersion[] = "Ozzet.Announcement.Version";
constexpr char OzzetAnnouncement[] = "Ozzet.Announcement.Content";
constexpr char OzzetWhatsNewSticker[] = "Ozzet.WhatsNew.Stickers";
constexpr char OzzetWhatsNewPlayset[] = "Ozzet.WhatsNew.PlaySet";

// Prefixes of whole families of keys.
constexpr char PlaysetLunavaleRecipeCooked[] = "Vantel.Playset.Lunavale.RecipeCooked";
constexpr char PlaysetLunavaleMusicSheet[] = "Vantel.Playset.Lunavale.MusicSheet";

}  // namespace PlayerPrefKeys
