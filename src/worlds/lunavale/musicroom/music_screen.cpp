/*
 * Runs the music screen: its buttons, the line that sweeps over the sheet, and the fade in and
 * out. MusicUI looks up the scene for its MusicController and opens when the book is tapped.
 * Instrument and tool presses set the ledger's currentBrush, while page and play presses go to the
 * controller, whose events come back here to change the page and the play button. Playhead works
 * apart from MusicUI, on the audio clock, and stands still until it has had both Restart, for its
 * times, and Play.
 */
#include "worlds/lunavale/musicroom/music_screen.h"

#include <fmt/format.h>

#include "content/packages/asset_manager_interface.h"
#include "core/services/service_container.h"
#include "platform/animation/tweens.h"
#include "platform/audio/audio.h"
#include "platform/base/time.h"
#include "platform/canvas/canvas_component.h"
#include "platform/canvas/image.h"
#include "platform/graphics/sprite.h"
#include "platform/math/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "playset/interactables/tappable_interactable.h"
#include "worlds/lunavale/musicroom/music_controller.h"

namespace Vantel::Playset::Lunavale::MusicRoom {
namespace {

// Tools and instruments share one range of brush numbers. SelectInstrument uses index + 1, so the
// buttons 0 to 3 give the brushes 1 to 4, and a button with index 4 would collide with the eraser.
constexpr int kEraseBrush = 5, kClearBrush = 6;

// Gives null while the asset service or the package is not there, so callers must be ready for a
// missing picture. The path is passed without an extension, next to the list of those a sprite may
// have.
Shared<Sprite> PackSprite(const std::string& path) {
  const auto assets = ServiceContainer::GetService<AssetBundles::IAssetManager>();
  if (!assets || !assets->IsAssetBundleAvailable(std::string(Package::Name))) return nullptr;
  return assets->GetAsset<Sprite>(std::string(Package::Name), path, false,
                                  {Sprite::kExtensions.begin(), Sprite::kExtensions.end()});
}

}  // namespace

// The button's own image and its outline are not registered, since OnCreated finds them. It needs
// the registered splatter to tell that image from the outline.
void MusicUIButton::Describe(Schema<MusicUIButton>& schema) {
  schema.Field("buttonIndex", &MusicUIButton::buttonIndex);
  schema.Field("buttonType", &MusicUIButton::buttonType);
  schema.Field("normal", &MusicUIButton::normal);
  schema.Field("selected", &MusicUIButton::selected);
  schema.Field("pause", &MusicUIButton::pause);
  schema.Field("splatter", &MusicUIButton::splatter);
}

void MusicUIButton::OnCreated() {
  const auto images = Owner().GetComponentsInChildren<Image>(Inactive::Include);
  image = GetComponent<Image>();
  // The outline is the first image found that is neither the button's own nor the splatter.
  // Another image placed ahead of it under the button would be taken for the outline.
  for (const Ref<Image>& found : images) {
    if (found == image || found == splatter) continue;
    outline = found;
    break;
  }
  // Kept so that SetOverride can bring the picture back later.
  if (image) ownSprite = image->sprite;
}

void MusicUIButton::InitializeInstrument(const Color& colour) {
  if (splatter) splatter->color = colour;
  if (outline) outline->color = colour;
}

void MusicUIButton::SelectInstrument(const Shared<Sprite>& splatterSprite) {
  if (!splatter) return;
  if (splatterSprite) splatter->sprite = splatterSprite;
  splatter->SetEnabled(true);
}

void MusicUIButton::DeselectInstrument() {
  if (splatter) splatter->SetEnabled(false);
}

bool MusicUIButton::SplatterShown() const { return splatter && splatter->IsEnabled(); }

void MusicUIButton::OnNotePlayed() {
  Tweens::ShakeScale(GetTransform(), 0.06f, {Vec3(0.1f), 10, 90, true}).OnComplete({this, &MusicUIButton::ResetScale});
}

// Goes to a fixed scale of 1, not to the scale from before the shake, so nothing is left over when
// shakes overlap. A button laid out at another scale would lose it after its first note.
void MusicUIButton::ResetScale() { GetTransform()->SetLocalScale(Vec3(1)); }

// During an override the picture is only remembered, and it appears once SetOverride gets none.
// Without this check, new icons would wipe out the override picture.
void MusicUIButton::ShowSprite(const Shared<Sprite>& sprite) {
  ownSprite = sprite;
  if (image && !overridden) image->sprite = sprite;
}

void MusicUIButton::SetOverride(const Shared<Sprite>& sprite) {
  overridden = static_cast<bool>(sprite);
  if (image) image->sprite = overridden ? sprite : ownSprite;
}

void MusicUIButton::SetIcons(const Shared<Sprite>& icon, const Shared<Sprite>& outlineIcon) {
  ShowSprite(icon);
  if (outline) outline->sprite = outlineIcon;
}

void Playhead::Describe(Schema<Playhead>& schema) { schema.Field("playArea", &Playhead::playArea); }

void Playhead::Start() {
  RegenerateTargetPositions();
  ResetPos();
}

void Playhead::RegenerateTargetPositions() {
  const Ref<RectTransform> own = GetRectTransform();
  if (!playArea || !own) return;
  const float y = own->AnchoredPosition().y;
  // The anchored x cancels out, so the line runs from the area's OffsetMin.x to its OffsetMax.x.
  // Only the height is the playhead's own.
  playheadStartPos = {playArea->AnchoredPosition().x + playArea->OffsetMin().x - playArea->AnchoredPosition().x, y};
  playheadEndPos = {playArea->AnchoredPosition().x + playArea->OffsetMax().x - playArea->AnchoredPosition().x, y};
}

void Playhead::ResetPos() {
  if (const Ref<RectTransform> own = GetRectTransform()) own->SetAnchoredPosition(playheadStartPos);
}

// Both times are on the audio clock, and endTime holds the length of the pass, not its end: 10 and
// 14 give 4. This does not set the line moving, which is left to Play.
void Playhead::Restart(double start, double end) {
  timeElapsed = 0;
  endTime = end - start;
  startTime = start;
}

void Playhead::Play() {
  RegenerateTargetPositions();
  playing = true;
}

// The positions are worked out before ResetPos, so the line returns to the start of the area as it
// is laid out now.
void Playhead::Pause() {
  RegenerateTargetPositions();
  playing = false;
  ResetPos();
}

void Playhead::Update() {
  const Ref<RectTransform> own = GetRectTransform();
  // A length of 0, as before the first Restart, would divide by zero below.
  if (!playing || !own || endTime <= 0) return;
  timeElapsed = Engine::Audio::Clock() - startTime;
  // Once the pass is over the line stays where it is until Restart gives it new times.
  if (endTime <= timeElapsed) return;
  // The line lags by 1/32 of the pass. In a pass of 4 seconds that is 0.125, so after 2 seconds
  // the share is 1.875 / 4, about 0.47. The maximum keeps the line at the start during the lag,
  // and also when the start time still lies ahead.
  const float share = static_cast<float>(std::max(0.0, (timeElapsed - endTime * 0.03125) / endTime));
  own->SetAnchoredPosition(playheadStartPos + (playheadEndPos - playheadStartPos) * share);
}

// The controller and the button lists are not registered, because OnCreated gathers them from the
// scene.
void MusicUI::Describe(Schema<MusicUI>& schema) {
  schema.Field("canvasGroup", &MusicUI::canvasGroup);
  schema.Field("musicBook", &MusicUI::musicBook);
  schema.Field("splatters", &MusicUI::splatters);
  schema.Field("bg", &MusicUI::bg);
  schema.Field("drawButton", &MusicUI::drawButton);
  schema.Field("eraseButton", &MusicUI::eraseButton);
  schema.Field("eraseAllButton", &MusicUI::eraseAllButton);
  schema.Field("playPauseButton", &MusicUI::playPauseButton);
  schema.Field("pageIndicator", &MusicUI::pageIndicator);
  schema.Field("fadeDuration", &MusicUI::fadeDuration);
  schema.Method("OnInstrumentButtonPressed", &MusicUI::OnInstrumentButtonPressed);
  schema.Method("OnDrawButtonPressed", &MusicUI::OnDrawButtonPressed);
  schema.Method("OnEraseButtonPressed", &MusicUI::OnEraseButtonPressed);
  schema.Method("OnEraseAllButtonPressed", &MusicUI::OnEraseAllButtonPressed);
  schema.Method("OnMagicButtonPressed", &MusicUI::OnMagicButtonPressed);
  schema.Method("OnPlayPauseButtonPressed", &MusicUI::OnPlayPauseButtonPressed);
  schema.Method("OnPageButtonPressed", &MusicUI::OnPageButtonPressed);
  schema.Method("OnCloseButtonPressed", &MusicUI::OnCloseButtonPressed);
  schema.Method("Show", &MusicUI::Show);
}

void MusicUI::OnCreated() {
  // The search begins at the screen's own object and stops at the nearest controller above it.
  // With none found, the methods below do without one.
  for (Ref<SceneObject> above = Object(); above && !musicController; above = above->Parent())
    musicController = above->GetComponent<MusicController>();
  if (canvasGroup) {
    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
    canvasGroup->blocksPointer = false;
  }
  if (musicBook) musicBook->Tapped().AddListener(Delegate<>{this, &MusicUI::Show});
  CollectInstrumentButtons();
  toolButtons = {eraseButton, drawButton};
  if (eraseAllButton) toolButtons.push_back(eraseAllButton);
  // DeselectAllButtons uses each entry without a check, so missing buttons must not stay in the
  // list.
  std::erase(toolButtons, nullptr);
  if (musicController) {
    musicController->BeatHit().AddListener(Delegate<int>{this, &MusicUI::HandleStepAnim});
    musicController->ChangedPage().AddListener(Delegate<int>{this, &MusicUI::OnChangedPage});
    musicController->StartedPlaying().AddListener(Delegate<>{this, &MusicUI::OnStartedPlaying});
    musicController->StoppedPlaying().AddListener(Delegate<>{this, &MusicUI::OnStoppedPlaying});
  }
  shown = false;
  // Comes last, after the listeners are in place: from here on it is the tap on the book that
  // brings the screen back through Show.
  Object()->SetActive(false);
}

// Inactive buttons are included because the screen itself is switched off while closed. The list
// is emptied first, so collecting again adds no button twice.
void MusicUI::CollectInstrumentButtons() {
  instrumentButtons.clear();
  for (const Ref<MusicUIButton>& button : Owner().GetComponentsInChildren<MusicUIButton>(Inactive::Include))
    if (button->buttonType == ButtonType::instrument) instrumentButtons.push_back(button);
  std::ranges::sort(instrumentButtons, {}, &MusicUIButton::buttonIndex);
}

void MusicUI::Start() { SelectInstrument(0); }

void MusicUI::OnDestroyed() {
  if (musicBook) musicBook->Tapped().RemoveListener(Delegate<>{this, &MusicUI::Show});
}

MusicLedgerController* MusicUI::Ledger() const { return musicController ? &musicController->Ledger() : nullptr; }

void MusicUI::Show() {
  if (shown) return;
  shown = true;
  Object()->SetActive(true);
  Log::Info("SHOW ");
  if (canvasGroup) {
    canvasGroup->interactable = true;
    canvasGroup->blocksPointer = true;
  }
  // A closing fade may still be running. If it were not stopped, it would switch off the screen
  // that was just opened.
  fade.Stop();
  fade = StartTask(FadeCanvas(1, false));
  // The screen hears nothing while it is closed, so it shows the page and the play button anew each time it opens.
  if (musicController) {
    UpdatePageDisplay(musicController->CurrentPage());
    musicController->IsPlaying() ? OnStartedPlaying() : OnStoppedPlaying();
  }
  if (MusicLedgerController* ledger = Ledger()) {
    ledger->ClearThumbprints();
    ledger->GenerateAllThumbprints();
  }
}

// Input is cut off at once, before the fade is done, and shown is cleared at once too, so a tap on
// the book during the fade opens the screen again.
void MusicUI::Hide() {
  shown = false;
  if (canvasGroup) {
    canvasGroup->interactable = false;
    canvasGroup->blocksPointer = false;
  }
  if (!Object()->IsActiveInHierarchy()) return;
  fade.Stop();
  fade = StartTask(FadeCanvas(0, true));
}

Task MusicUI::FadeCanvas(float target, bool deactivate) {
  if (canvasGroup) {
    const double start = Time::Now();
    // Starts from the present alpha, so turning round halfway makes no jump. Closing for 0.1 of
    // 0.25 seconds leaves 0.6, and reopening then goes from 0.6 to 1, again over the full
    // duration.
    const float from = canvasGroup->alpha;
    for (float t = 0; t < 1; t = static_cast<float>((Time::Now() - start) / fadeDuration)) {
      canvasGroup->alpha = from + (target - from) * t;
      co_await NextFrame();
    }
    // The loop ends as soon as t reaches 1, without drawing that value, so the exact target is set
    // here.
    canvasGroup->alpha = target;
  }
  if (deactivate) Object()->SetActive(false);
}

void MusicUI::SelectInstrument(int index) {
  if (instrumentButtons.empty()) CollectInstrumentButtons();
  // Choosing an instrument while erasing goes back to drawing. This has to come before the brush
  // is set, because it puts the previous instrument's brush in the ledger.
  if (!drawMode) OnDrawButtonPressed();
  // Remembered apart from currentBrush, so the draw button can return to it: index 2 gives brush
  // 3, the eraser changes the ledger to 5, and drawing sets 3 again.
  lastInstrumentBrush = index + 1;
  if (MusicLedgerController* ledger = Ledger()) ledger->currentBrush = lastInstrumentBrush;
  // With false the tool buttons are left alone, so the draw button keeps its selected picture.
  DeselectAllButtons(false);
  for (const Ref<MusicUIButton>& button : instrumentButtons) {
    if (button->buttonIndex != index) continue;
    button->SelectInstrument(splatters.empty() ? nullptr
                                               : splatters[Random().Range(0, static_cast<int>(splatters.size()))]);
  }
}

void MusicUI::OnInstrumentButtonPressed(int index) { SelectInstrument(index); }

void MusicUI::SelectTool(const Ref<MusicUIButton>& button, bool draw, int brush) {
  drawMode = draw;
  if (MusicLedgerController* ledger = Ledger()) ledger->currentBrush = brush;
  // Must come before the selected picture is shown, as it puts every tool button back to normal.
  DeselectAllButtons(true);
  if (button) button->ShowSprite(button->selected);
}

void MusicUI::OnDrawButtonPressed() { SelectTool(drawButton, true, lastInstrumentBrush); }
void MusicUI::OnEraseButtonPressed() { SelectTool(eraseButton, false, kEraseBrush); }
void MusicUI::OnEraseAllButtonPressed() { SelectTool(eraseAllButton, false, kClearBrush); }

void MusicUI::DeselectAllButtons(bool deselectEdit) {
  for (const Ref<MusicUIButton>& button : instrumentButtons) button->DeselectInstrument();
  if (!deselectEdit) return;
  for (const Ref<MusicUIButton>& button : toolButtons) button->ShowSprite(button->normal);
}

void MusicUI::OnMagicButtonPressed() {
  if (!musicController) return;
  const int scrambles = musicController->SetMagicMode(false);
  // A pale tint of a random hue stands for a count above zero, and plain white for none.
  if (bg) bg->color = scrambles > 0 ? Color::FromHsv(Random().Value(), 0.1f, 1) : Color{1, 1, 1, 1};
}

void MusicUI::OnPlayPauseButtonPressed() {
  // The button's picture is not touched here. It changes when the controller reports that playing
  // has started or stopped.
  if (musicController) musicController->PlayOrStop();
}

void MusicUI::OnStartedPlaying() {
  if (playPauseButton) playPauseButton->SetOverride(playPauseButton->pause);
}

void MusicUI::OnStoppedPlaying() {
  if (playPauseButton) playPauseButton->SetOverride(nullptr);
}

void MusicUI::OnPageButtonPressed(int direction) {
  if (!musicController) return;
  // Zero counts as back. The screen itself is redrawn through the ChangedPage listener.
  direction <= 0 ? musicController->PreviousPage() : musicController->NextPage();
}

// The file names come from InstrumentName, so a piano needs "piano" both in the icon folder and in
// its Outlines folder.
std::array<Shared<Sprite>, 2> MusicUI::GetInstrumentIcons(InstrumentType kind) const {
  const std::string folder = fmt::format("{}Textures/InstrumentIcons/", Package::Folder);
  return {PackSprite(folder + std::string(InstrumentName(kind))),
          PackSprite(folder + "Outlines/" + std::string(InstrumentName(kind)))};
}

void MusicUI::UpdatePageDisplay(int page) {
  if (!musicController) return;
  if (instrumentButtons.empty()) CollectInstrumentButtons();
  // A reference, so the colours set below change the controller's instruments and not just the
  // screen.
  auto& instruments = musicController->instruments();
  // This local hides the member of the same name: here it is the page, or null, in which case the
  // instruments keep their colours.
  const MusicPage* shown = musicController->Menu() ? musicController->Menu()->GetPage(page) : nullptr;
  for (const Ref<MusicUIButton>& button : instrumentButtons) {
    const int slot = button->buttonIndex;
    if (slot < 0 || slot >= kSlots) continue;
    const auto icons = GetInstrumentIcons(instruments[slot].type);
    button->SetIcons(icons[0], icons[1]);
    if (shown && slot < static_cast<int>(shown->instrumentColors.size()))
      instruments[slot].color = shown->instrumentColors[slot];
    button->InitializeInstrument(instruments[slot].color);
  }
  MusicLedgerController& ledger = musicController->Ledger();
  // Follows the loop over the buttons, since the prints take the colours it has just stored.
  for (const Thumbprint& print : ledger.thumbprints)
    if (print.img) print.img->color = instruments[print.instrumentSlot].color;
  if (pageIndicator && musicController->Menu())
    pageIndicator->InitializePages(page, static_cast<int>(musicController->Menu()->pages.size()));
}

void MusicUI::HandleStepAnim(int step) {
  // The beat goes on being reported while the screen is closed, when there is nothing to animate.
  if (!musicController || !Object()->IsActiveInHierarchy()) return;
  const MusicLedgerController& ledger = musicController->Ledger();
  for (const size_t index : ledger.AllPrintsAtStep(step)) ledger.thumbprints[index].Bounce();
  // A button shakes when its slot has a print in this step, so the ledger's prints decide and not
  // the sequencer's values.
  for (const Ref<MusicUIButton>& button : instrumentButtons)
    if (!ledger.InstrumentPrintsAtStep(button->buttonIndex, step).empty()) button->OnNotePlayed();
}

}  // namespace Vantel::Playset::Lunavale::MusicRoom
