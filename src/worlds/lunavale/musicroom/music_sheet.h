#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/data_asset.h"
#include "worlds/lunavale/musicroom/music_sequencer.h"

inline namespace Engine {
class Image;
class RectTransform;
class Template;
}  // namespace Engine

// The sheet on the music screen: its pages, the marks of its notes and the dots that say which page it is.

namespace Vantel::Playset::Lunavale::MusicRoom {

/// A page's four instruments and their colours.
struct MusicPage {
  static void Describe(Schema<MusicPage>& schema);

  int pageNumber = 0;
  std::vector<InstrumentType> instruments;
  std::vector<Color> instrumentColors;
};

class MusicMenu final : public DataAsset {
 public:
  static void Describe(Schema<MusicMenu>& schema);

  /// None for a number that no page has.
  const MusicPage* GetPage(int pageNumber) const;

  std::vector<MusicPage> pages;
};

/// A page's notes as the preferences keep them: one list of the four slots' values for each step.
std::string SequenceToJson(const SequenceGrid& grid);
/// None for a text of any other shape, or with a value out of range.
std::optional<SequenceGrid> SequenceFromJson(const std::string& text);

/// The mark of one note: a coloured thumbprint on its cell.
struct Thumbprint {
  Thumbprint(const Shared<Template>& thumbprintTemplate, int step, int row, int slot, const Vec3& position,
             const Ref<SceneObject>& parent, const Color& color);

  void Bounce() const;
  /// Shrinks away, and is gone.
  void DestroyGameObj() const;

  int instrumentSlot;
  Int2 sequenceData;  // step, row index
  Vec2 pos;
  Ref<Image> img;
};

/// Turns presses on the sheet into notes, and shows each note as a mark. Brushes: 0 none, 1 to 4 draw with slot 0 to
/// 3, 5 erases a note and 6 clears the sheet.
class MusicLedgerController {
 public:
  MusicLedgerController(MusicSequencer& sequencer, Ref<RectTransform> ledgerArea);

  void OnLedgerPressed(Vec2 screenPoint);

  /// (step, row index) of a point in the sheet's own space, whose origin is its centre.
  Int2 FindSequencePosition(Vec2 local) const;
  Vec3 SequencePosToThumbprintPos(int step, int row) const;

  void AddToSequence(int step, int row, int slot) { sequencer.SetSequencePos(step, row + 1, slot); }
  void RemoveFromSequence(const Thumbprint& print) {
    sequencer.SetSequencePos(print.sequenceData.x, 0, print.instrumentSlot);
  }

  void AddThumbprint(int step, int row, int slot);
  void RemoveThumbprint(size_t index);
  void ClearThumbprints();
  void GenerateInstrumentThumbprints(const Instrument& instrument);
  void GenerateAllThumbprints();

  std::vector<size_t> PrintsAtSequenceInput(int step, int row) const;
  std::vector<size_t> PrintsOfInstrument(int slot) const;
  std::vector<size_t> InstrumentPrintsAtStep(int slot, int step) const;
  std::vector<size_t> AllPrintsAtStep(int step) const;

  float LedgerCenterY() const;
  void UpdateInstruments(const std::array<Instrument, kSlots>& value) { instruments = &value; }
  void SelectBrush(int brush) { currentBrush = brush; }

  int currentBrush = 0;
  std::vector<Thumbprint> thumbprints;

 private:
  /// Takes the marks away, last first so that the indices hold.
  void DropPrints(std::vector<size_t> indices);

  MusicSequencer& sequencer;
  Ref<RectTransform> ledgerArea;
  Shared<Template> thumbprintTemplate;
  const std::array<Instrument, kSlots>* instruments = nullptr;
};

/// A dot for each page under the sheet, the big one for the page shown.
class PageIndicator final : public Component {
 public:
  static void Describe(Schema<PageIndicator>& schema);

  void InitializePages(int currentPage, int pageCount);
  void SwitchPage(int) {}

  size_t DotCount() const { return dots.size(); }

 private:
  Ref<SceneObject> bigDot, smallDot;
  std::map<int, Ref<SceneObject>> dots;
};

}  // namespace Vantel::Playset::Lunavale::MusicRoom
