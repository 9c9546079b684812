#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "worlds/lunavale/musicroom/music_sequencer.h"

inline namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
}  // namespace Engine

namespace Vantel::Playset {
class TappableInteractable;
}

namespace Vantel::Playset::Lunavale::MusicRoom {

class MusicController;
class MusicLedgerController;
class MusicMenu;
class PageIndicator;

enum class ButtonType : std::uint8_t { instrument, pressor, playPause };

/// A button of the music screen. An instrument's button has a splatter behind it while it is chosen.
class MusicUIButton final : public Component {
 public:
  static void Describe(Schema<MusicUIButton>& schema);

  void InitializeInstrument(const Color& colour);
  void SelectInstrument(const Shared<Sprite>& splatterSprite);
  void DeselectInstrument();
  void OnNotePlayed();
  void ResetScale();
  /// Shows the picture in place of its own, or its own again for none.
  void SetOverride(const Shared<Sprite>& sprite);
  void ShowSprite(const Shared<Sprite>& sprite);
  void SetIcons(const Shared<Sprite>& icon, const Shared<Sprite>& outlineIcon);

  int buttonIndex = 0;  // an instrument button's slot
  ButtonType buttonType = ButtonType::pressor;
  Shared<Sprite> normal, selected, pause;
  Ref<Image> splatter;

  bool SplatterShown() const;
  Ref<Image> Picture() const { return image; }

 private:
  void OnCreated() override;

  Ref<Image> image, outline;
  Shared<Sprite> ownSprite;
  bool overridden = false;
};

/// The line that sweeps over the sheet with the loop, half a step behind the beat.
class Playhead final : public Component {
 public:
  static void Describe(Schema<Playhead>& schema);

  void RegenerateTargetPositions();
  void ResetPos();
  void Restart(double start, double end);
  void Play();
  void Pause();

  bool Playing() const { return playing; }
  Vec2 StartPos() const { return playheadStartPos; }
  Vec2 EndPos() const { return playheadEndPos; }

 private:
  void Start() override;
  void Update() override;

  Vec2 playheadStartPos, playheadEndPos;
  Ref<RectTransform> playArea;
  double endTime = 0, startTime = 0, timeElapsed = 0;
  bool playing = false;
};

/// The music screen, opened from the book in the room: the sheet with its tools, the instruments and the pages.
class MusicUI final : public Component {
 public:
  static void Describe(Schema<MusicUI>& schema);

  void Show();
  void Hide();
  void SelectInstrument(int index);
  void UpdatePageDisplay(int page);
  std::array<Shared<Sprite>, 2> GetInstrumentIcons(InstrumentType kind) const;
  void DeselectAllButtons(bool deselectEdit);
  void HandleStepAnim(int step);

  void OnInstrumentButtonPressed(int index);
  void OnDrawButtonPressed();
  void OnEraseButtonPressed();
  void OnEraseAllButtonPressed();
  void OnMagicButtonPressed();
  void OnPlayPauseButtonPressed();
  void OnPageButtonPressed(int direction);
  void OnCloseButtonPressed() { Hide(); }

  bool DrawMode() const { return drawMode; }
  bool IsShown() const { return shown; }
  const std::vector<Ref<MusicUIButton>>& InstrumentButtons() const { return instrumentButtons; }

 private:
  void OnCreated() override;
  void Start() override;
  void OnDestroyed() override;
  Task FadeCanvas(float target, bool deactivate);
  void OnStartedPlaying();
  void OnStoppedPlaying();
  void OnChangedPage(int page) { UpdatePageDisplay(page); }
  void SelectTool(const Ref<MusicUIButton>& button, bool draw, int brush);
  void CollectInstrumentButtons();
  MusicLedgerController* Ledger() const;

  Ref<MusicController> musicController;
  Ref<CanvasGroup> canvasGroup;
  Ref<TappableInteractable> musicBook;
  std::vector<Shared<Sprite>> splatters;
  Ref<Image> bg;
  std::vector<Ref<MusicUIButton>> instrumentButtons, toolButtons;
  Ref<MusicUIButton> drawButton, eraseButton, eraseAllButton, playPauseButton;
  Ref<PageIndicator> pageIndicator;
  float fadeDuration = 0.25f;
  int lastInstrumentBrush = 0;
  bool drawMode = true, shown = false;
  TaskHandle fade;
};

}  // namespace Vantel::Playset::Lunavale::MusicRoom
