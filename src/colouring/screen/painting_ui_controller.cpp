/*
 * Runs the colouring screen from the broadcasts that open it to the ones queued for the scene it
 * returns to. Creation takes the messages and loads the page; a failure leaves the record empty,
 * which OnEnabled and Start check before doing their work. With a page loaded, Start hands it to
 * the PaintingManager, and one state machine tracks which of the tool, sticker and share panels
 * was shown last. Leaving marks a won sticker, queues the return messages and then changes scene,
 * in that order.
 */
#include "colouring/screen/painting_ui_controller.h"

#include <stdexcept>

#include "colouring/page_assets.h"
#include "colouring/screen/coloring_menu_controller.h"
#include "colouring/screen/sticker_unlocked_menu_controller.h"
#include "content/data/data_service_interface.h"
#include "content/data/user_images.h"
#include "core/audio/audio_service_interface.h"
#include "core/dialogs/dialog_service_interface.h"
#include "core/dialogs/dialog_string.h"
#include "core/services/player_pref_keys.h"
#include "core/tutorial/tutorial.h"
#include "platform/audio/audio_source.h"
#include "platform/base/strings.h"
#include "platform/canvas/scroll_view.h"
#include "platform/graphics/texture.h"
#include "platform/scene/schema.h"
#include "platform/storage/localisation.h"
#include "platform/storage/preferences.h"
#include "ui/navigation/ui_manager_service.h"

namespace Vantel::Painting::UI {
namespace {

using namespace Common;
using Data::StickerImageType;
using Data::DataServiceExtensions::TryLoadUserTexture;
using Ozzet::Tutorial::Tutorial;
using Ozzet::Tutorial::TutorialState;

// Two places to return to that are no scenes of the app. Both lead to the main menu.
constexpr char ExitToPlaysetMenu[] = "ExitToPlaysetMenu";
constexpr char kPageScannerScene[] = "SCN_PageScanner";

constexpr float DefaultTransitionTime = 0;
constexpr float kMusicFadeSeconds = 1;

// tutorialMasks[0] belongs to this step, so step 10 finds its mask at index 8.
constexpr int kFirstMaskedStep = 2;
// The brush list counts as scrolled to its end from here on.
constexpr float kEndOfBrushList = 0.07f;
// Its bobbing turns round well short of that, and rests at each turn.
constexpr float kLowestBob = 0.2f;
constexpr float kBobRestSeconds = 0.1f;

template <class Message>
void QueueAgain(const std::shared_ptr<Message>& message) {
  // TakeMessages cleared these from the queue, so they must be queued again for the scene that is
  // returned to. One that did not come is passed over.
  if (message) MessagingManagerHelper::Queue(*message);
}

Shared<Texture> RequirePageImage(const Data::StickerData& page, const std::string& path, TextureFilter filter) {
  Shared<Texture> texture = LoadPageAsset<Texture>(page, path);
  if (!texture) throw std::runtime_error(fmt::format("the image '{}' is missing", path));
  texture->filter = filter;
  return texture;
}

// Chinese voices lie in sibling folders: for zh-TW, a/Vo/b becomes a/Vo_tw/b. Other codes keep the
// path as given.
std::string VoicePathIn(const std::string& language, const std::string& path) {
  if (language == "zh-TW") return ReplaceAll(path, "/Vo/", "/Vo_tw/");
  if (language == "zh-CN") return ReplaceAll(path, "/Vo/", "/Vo_cn/");
  return path;
}

}  // namespace

void PaintingUIController::Describe(Schema<PaintingUIController>& schema) {
  schema.Field("coloringMenu", &PaintingUIController::coloringMenu);
  schema.Field("stickerUnlockedOverlay", &PaintingUIController::stickerUnlockedOverlay);
  schema.Field("shareController", &PaintingUIController::shareController);
  schema.Field("colorInTheLinesOverlay1", &PaintingUIController::colorInTheLinesOverlay1);
  schema.Field("colorInTheLinesOverlay2", &PaintingUIController::colorInTheLinesOverlay2);
  schema.Field("brushScrollView", &PaintingUIController::brushScrollView);
  schema.Field("tutorialMasks", &PaintingUIController::tutorialMasks);
  schema.Field("svAnimeSpeed", &PaintingUIController::svAnimeSpeed);
  schema.Field("svAnimeOffset", &PaintingUIController::svAnimeOffset);
  schema.Method("RunScrollViewAnime", &PaintingUIController::RunScrollViewAnime);
  schema.Method("OnDrag", &PaintingUIController::OnDrag);
  schema.Method("onColorInTheLinesYes", &PaintingUIController::onColorInTheLinesYes);
  schema.Method("onColorInTheLinesDone", &PaintingUIController::onColorInTheLinesDone);
}

void PaintingUIController::OnCreated() {
  stickerUnlockedOverlay->HideSceneObject();
  try {
    TakeMessages();
    LoadPage();
  } catch (const std::runtime_error& error) {
    // The child is told nothing until Start, which sees the empty record and shows the error.
    Log::Error("The colouring page cannot be opened: {}.", error.what());
    return;
  }
  ShowMenu(MenuState::ColorMenu, false);
}

void PaintingUIController::TakeMessages() {
  coloringNavigationMessage = MessagingManagerHelper::TryGetMessageAndClear<ColoringNavigationBroadcast>();
  menuStateMessage = MessagingManagerHelper::TryGetMessageAndClear<MenuStateBroadcast>();
  const auto sceneNavigationMessage = MessagingManagerHelper::TryGetMessageAndClear<SceneNavigationBroadcast>();
  if (!coloringNavigationMessage || !sceneNavigationMessage) throw std::runtime_error("no message names it");

  fromScene = sceneNavigationMessage->fromScene;
  if (fromScene == kMainMenuScene) {
    stickerUnlockedOverlay->DisplayPlaysetMenuOption();
    mainMenuMessage = MessagingManagerHelper::TryGetMessageAndClear<MainColoringPageMenuBroadcast>();
  } else {
    stickerUnlockedOverlay->DisplayOnlyDoneButton();
    playsetMenuMessage = MessagingManagerHelper::TryGetMessageAndClear<PlaysetStickerMenuBroadcast>();
  }
}

void PaintingUIController::LoadPage() {
  const std::string& stickerID = coloringNavigationMessage->stickerID;
  const auto page = ServiceContainer::GetService<Data::IVantelDataService>()->GetStickerData(stickerID);
  if (!page) throw std::runtime_error(fmt::format("there is no record of '{}'", stickerID));

  // Until the tutorial is finished, an earlier painting is left unread and the page starts white,
  // as it does when there is none to load.
  const Shared<Texture> saved =
      Tutorial::Get()->IsFinishedTutorial() ? TryLoadUserTexture(stickerID, StickerImageType::UserColor) : nullptr;
  // The mask is read with Nearest because regions are told apart by colour; blending at a border
  // would make a colour that belongs to neither side.
  PaintingData = {.stickerID = stickerID,
                  .userInputTexture = saved ? saved : Texture::White(),
                  .lineArtTexture = RequirePageImage(*page, page->LineArtPath(), TextureFilter::Linear),
                  .baseArtTexture = RequirePageImage(*page, page->EmbeddedColorPath(), TextureFilter::Linear),
                  .fillMaskTexture = RequirePageImage(*page, page->EmbeddedFillMaskPath(), TextureFilter::Nearest)};
  // Must be set before the panel's Start, which passes it to the tool picker.
  coloringMenu->BaseArtTexture = PaintingData.baseArtTexture;
  // Set last, after everything that may throw, so that a record means the whole page is loaded.
  record = page;
}

void PaintingUIController::OnEnabled() {
  if (!record) return;
  const auto audio = ServiceContainer::GetService<IAudioManagementService>();
  if (audio && audio->MusicEnabled()) audio->SetAudioState(AudioState::On, kMusicFadeSeconds);
  UIManagerService::Instance()->TransitionComplete().AddListener({this, &PaintingUIController::OnTransitionComplete});
  if (Tutorial::Get()->IsCurrentState(TutorialState::Step_2)) SetTutorialMaskActive(2, true);
}

void PaintingUIController::Start() {
  if (!record) {
    using namespace Quorrin::UI;
    ShowErrorDialog(DialogString::ErrorUnspecified);
    UIManagerService::Instance()->Show(kMainMenuScene, UITransition::DefaultQuick);
    return;
  }
  // The hint waits for the tutorial to end and comes back at each opening until AnswerHint stores
  // a 1.
  if (Tutorial::Get()->IsFinishedTutorial() &&
      Preferences::GetInt(PlayerPrefKeys::ColorInLinesShownAtLeastOncePrefString) == 0) {
    colorInTheLinesOverlay1->SetActive(true);
    colorInTheLinesOverlay2->SetActive(false);
  }
  ServiceContainer::GetService<PaintingManager>()->Init(PaintingData);
}

void PaintingUIController::Update() {
  // The position falls from 1 at the top to 0 at the bottom, so this holds at 0.05 but not near
  // 0.2, the lowest turn of the bobbing. The demonstration therefore does not finish the step for
  // the child.
  if (Tutorial::Get()->IsCurrentState(TutorialState::Step_7) &&
      brushScrollView->NormalizedPosition().y <= kEndOfBrushList) {
    FinishScrollingStep();
  }
  state.Update();
}

void PaintingUIController::OnDisabled() {
  GetComponent<AudioSource>()->Stop();
  if (const Ref<UIManagerService> navigation = ServiceContainer::GetService<UIManagerService>())
    navigation->TransitionComplete().RemoveListener({this, &PaintingUIController::OnTransitionComplete});
}

void PaintingUIController::OnTransitionComplete() {
  const std::string& path = coloringNavigationMessage->stickerColoringVO;
  if (path.empty() || (!Tutorial::Get()->IsFinishedTutorial() && Tutorial::Get()->HasTutorialVo())) {
    Log::Info("No Coloring VO for sticker '{}'", record->stickerID);
    return;
  }

  const std::string language = Localisation::CurrentCode();
  Shared<AudioClip> line =
      LoadPageAsset<AudioClip>(*record, coloringNavigationMessage->isEng ? path : VoicePathIn(language, path));
  if (!line) {
    Log::Info("No Coloring VO for sticker '{}, {}'", record->stickerID, language);
    // Falls back to the untranslated path in the embedded resources, even for a page that comes
    // from a package.
    line = Resources().Load<AudioClip>(path);
  }

  const auto audio = ServiceContainer::GetService<IAudioManagementService>();
  // The spoken line obeys the music setting too: with music off it stays silent.
  if (!audio || !audio->MusicEnabled()) return;
  const Ref<AudioSource> voice = GetComponent<AudioSource>();
  voice->SetClip(line);
  voice->Play();
}

void PaintingUIController::ShowMenu(MenuState newTargetState, bool immediate) {
  // Begin, below, starts a transition that state.Update closes on a later frame; calls made before
  // that are dropped, not queued.
  if (state.IsTransitioning()) return;
  if (newTargetState == MenuState::ColorMenu) {
    coloringMenu->ShowMenu(DefaultTransitionTime);
  } else if (newTargetState == MenuState::ColorStickerMenu) {
    stickerUnlockedOverlay->ShowMenu(DefaultTransitionTime);
    stickerUnlockedOverlay->SetMesh(*record);
  } else if (newTargetState == MenuState::ShareMenu && shareController) {
    shareController->ShowMenu(DefaultTransitionTime);
    if (!ServiceContainer::GetService<Data::IVantelDataService>())
      return Log::Error("The picture cannot be shared: there is no data service.");
    // Reads the saved composite from storage, so the panel shows the last save and not strokes
    // made since.
    shareController->SetPicture(TryLoadUserTexture(record->stickerID, StickerImageType::UserComposite),
                                record->stickerID);
  }
  state.Begin(newTargetState, DefaultTransitionTime, /*immediate=*/false);
}

// The steps depend on their order. The sticker is marked first because that fills in
// mainMenuMessage, which is queued next. fromScene is rewritten after queueing, since the playset
// chooser and the main menu end at the same scene but need different messages. The overlay goes
// last, because marking still uses it.
void PaintingUIController::OnBack() {
  if (state.IsTransitioning()) return;
  TryUpdateUnlockedSticker();
  coloringMenu->HideMenu(DefaultTransitionTime);

  QueueMessagesForReturn();
  if (fromScene == ExitToPlaysetMenu || fromScene == kPageScannerScene) fromScene = kMainMenuScene;
  UIManagerService::Instance()->Show(fromScene, UITransition::DefaultCrossFade);

  shareController = nullptr;
  DestroyOverlay();
}

void PaintingUIController::OnPlaysetMenu() {
  fromScene = ExitToPlaysetMenu;
  OnBack();
}

// Marks the sticker here because TryUpdateUnlockedSticker acts only in ColorStickerMenu, and after
// this the state is ShareMenu.
void PaintingUIController::OnShare() {
  // The overlay is kept: the child may come back from the share screen, and save again.
  MarkStickerWon();
  ShowMenu(MenuState::ShareMenu, true);
}

void PaintingUIController::TryUpdateUnlockedSticker() {
  if (state.Current() != MenuState::ColorStickerMenu || !stickerUnlockedOverlay) return;
  stickerUnlockedOverlay->HideMenu(DefaultTransitionTime);
  MarkStickerWon();
}

// May run twice, once for sharing and again on leaving after another save; the page id then
// follows the latest save.
void PaintingUIController::MarkStickerWon() {
  record->wasRecentlyColored = true;
  if (mainMenuMessage) mainMenuMessage->unlockedColoringPageId = coloringMenu->UnlockedColoringPageId;
  if (record->IsStickerLocked()) {
    record->isStickerLocked = false;
    record->isColoringPageNewlyUnlocked = false;
    record->isStickerNewlyUnlocked = true;
  }
}

void PaintingUIController::QueueMessagesForReturn() {
  if (fromScene == ExitToPlaysetMenu) {
    MenuStateBroadcast chooser;
    chooser.targetMenuState = MenuState::MainPlaysetSelectMenu;
    MessagingManagerHelper::Queue(chooser);
  } else if (fromScene == kPlaysetScene) {
    QueueAgain(menuStateMessage);
    QueueAgain(playsetMenuMessage);
  } else if (fromScene == kMainMenuScene) {
    QueueAgain(menuStateMessage);
    QueueAgain(mainMenuMessage);
  }
}

void PaintingUIController::DestroyOverlay() {
  if (stickerUnlockedOverlay) stickerUnlockedOverlay->DestoryObject();
  stickerUnlockedOverlay = nullptr;
  // Comes after the reference is dropped, so that the overlay's assets can count as unused.
  AssetLibrary::UnloadUnused();
}

void PaintingUIController::UpdateColoringMenuAddDecButton() { coloringMenu->OnUpdateAddDecButtonStatus(); }

void PaintingUIController::AnswerHint(bool showSecondPage) {
  Preferences::SetInt(PlayerPrefKeys::ColorInLinesShownAtLeastOncePrefString, 1);
  colorInTheLinesOverlay1->SetActive(false);
  colorInTheLinesOverlay2->SetActive(showSecondPage);
}

void PaintingUIController::SetTutorialMaskActive(int step, bool isActive) {
  const int index = step - kFirstMaskedStep;
  // A step without a mask, such as 1 with index -1, is skipped here, yet still goes on to the tool
  // setup below.
  if (index >= 0 && index < std::ssize(tutorialMasks)) tutorialMasks[index]->SetActive(isActive);
  if (!isActive) return;

  using enum TutorialState;
  const TutorialState shown{step};
  if (shown == Step_2 || shown == Step_4 || shown == Step_7) SetBrushListScrolls(shown == Step_7);
  if (shown == Step_3 || shown == Step_4 || shown == Step_8) coloringMenu->TutorialSwitchBrushAndColor();
}

void PaintingUIController::SetBrushListScrolls(bool scrolls) {
  brushScrollView->vertical = scrolls;
  brushScrollView->StopMovement();
}

Task PaintingUIController::BobBrushList(float delay) {
  co_await RealSeconds(delay);
  // Asked after the wait, since the child may have passed step 7 meanwhile.
  isScrollViewPlayAnime = Tutorial::Get()->IsCurrentState(TutorialState::Step_7);
  // With the offset at 0.2 the turn is at 1 - 0.4 = 0.6, which at 0.005 a frame takes about 80
  // frames from the top. An offset of 0.45 would give 0.1 and is raised to 0.2.
  const float lowest = std::max(1 - 2 * svAnimeOffset, kLowestBob);

  for (bool movingUp = false; isScrollViewPlayAnime;) {
    const float position = brushScrollView->NormalizedPosition().y + (movingUp ? svAnimeSpeed : -svAnimeSpeed);
    brushScrollView->SetNormalizedPosition(position, /*axis=*/1);
    if (movingUp ? position >= 1 : position <= lowest) {
      movingUp = !movingUp;
      co_await Seconds(kBobRestSeconds);
    }
    co_await NextFrame();
  }
}

// The order keeps Update from entering again: NextStep leaves step 7, which is the condition
// checked there. Showing the mask of step 8 does not touch the list's scrolling, so the list is
// placed at its end mark and locked here.
void PaintingUIController::FinishScrollingStep() {
  isScrollViewPlayAnime = false;
  SetTutorialMaskActive(7, false);
  Tutorial::Get()->NextStep();
  SetTutorialMaskActive(8, true);
  brushScrollView->SetNormalizedPosition(kEndOfBrushList, /*axis=*/1);
  SetBrushListScrolls(false);
}

}  // namespace Vantel::Painting::UI
