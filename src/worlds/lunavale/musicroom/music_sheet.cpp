/*
 * Turns presses on the sheet into notes of the shared sequencer and keeps a list of marks that
 * mirrors them. A press goes from screen point to local point to (step, row) cell; the note is
 * changed in the sequencer and its mark is added or dropped here, as nothing in the controller
 * listens for the sequencer's changes. When the notes change elsewhere, the marks have to be
 * generated again from the instruments handed over with UpdateInstruments. Pages, the stored form
 * of a grid and the page dots stand beside this.
 */
#include "worlds/lunavale/musicroom/music_sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "content/packages/asset_manager_interface.h"
#include "core/services/service_container.h"
#include "platform/animation/tweens.h"
#include "platform/base/json.h"
#include "platform/canvas/image.h"
#include "platform/math/random.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"

namespace Vantel::Playset::Lunavale::MusicRoom {
namespace {

constexpr float kDotSpacing = 100;  // canvas units between the page dots

// Gives null when there is no asset manager or the room's package is not available. The ledger
// asks once, in its constructor, so the package has to be available by then for the marks to have
// pictures.
Shared<Template> LoadThumbprint() {
  const auto assets = ServiceContainer::GetService<AssetBundles::IAssetManager>();
  if (!assets || !assets->IsAssetBundleAvailable(std::string(Package::Name))) return nullptr;
  return assets->GetAsset<Template>(std::string(Package::Name), fmt::format("{}UI/thumbprint", Package::Folder), false,
                                    {Template::kExtensions.begin(), Template::kExtensions.end()});
}

}  // namespace

void MusicPage::Describe(Schema<MusicPage>& schema) {
  schema.Field("pageNumber", &MusicPage::pageNumber);
  schema.Field("instruments", &MusicPage::instruments);
  schema.Field("instrumentColors", &MusicPage::instrumentColors);
}

void MusicMenu::Describe(Schema<MusicMenu>& schema) { schema.Field("pages", &MusicMenu::pages); }

// Searches by the page's own number, not by its place in the list, and the first match wins. The
// pointer leads into pages, so it holds only while that list is unchanged.
const MusicPage* MusicMenu::GetPage(int pageNumber) const {
  const auto found = std::ranges::find(pages, pageNumber, &MusicPage::pageNumber);
  return found == pages.end() ? nullptr : &*found;
}

// Steps are the outer list and slots the inner one: a first step with slot 1 on row index 2 begins
// the text as [[0,3,0,0],.
std::string SequenceToJson(const SequenceGrid& grid) {
  std::string text = "[";
  for (int step = 0; step < kSteps; ++step) text += fmt::format("{}[{}]", step ? "," : "", fmt::join(grid[step], ","));
  return text + "]";
}

// The counts have to be exact, sixteen steps of four values, and one bad value rejects the whole
// text, so a caller never gets a half-filled grid.
std::optional<SequenceGrid> SequenceFromJson(const std::string& text) {
  const auto json = Json::Parse(text);
  if (!json || !json->IsList() || json->AsList().size() != kSteps) return std::nullopt;
  SequenceGrid grid{};
  for (int step = 0; step < kSteps; ++step) {
    const Json& values = json->AsList()[step];
    if (!values.IsList() || values.AsList().size() != kSlots) return std::nullopt;
    for (int slot = 0; slot < kSlots; ++slot) {
      const Json& value = values.AsList()[slot];
      if (!value.IsNumber()) return std::nullopt;
      const double number = value.AsDouble();
      // kRows itself is allowed because a cell holds the row index plus one: 0 to 5 pass, while
      // 2.5, -1 and 6 do not. The test comes before the cast, which would cut 2.5 down to 2.
      if (number != std::floor(number) || number < 0 || number > kRows) return std::nullopt;
      grid[step][slot] = static_cast<int>(number);
    }
  }
  return grid;
}

// Without a template the mark still records its slot and cell, so the ledger's lookups work as
// usual; img stays empty, and Bounce and DestroyGameObj then do nothing.
Thumbprint::Thumbprint(const Shared<Template>& thumbprintTemplate, int step, int row, int slot, const Vec3& position,
                       const Ref<SceneObject>& parent, const Color& color)
    : instrumentSlot(slot), sequenceData(step, row), pos(position) {
  if (!thumbprintTemplate) return;
  const Ref<SceneObject> copy = Instantiate(thumbprintTemplate, parent);
  copy->GetTransform()->SetPosition({position.x, position.y, 0});
  // A tilt by chance of up to 30 degrees either way, so that the prints do not all look alike.
  copy->GetTransform()->SetLocalEuler({0, 0, static_cast<float>(Random().Range(-30, 30))});
  img = copy->GetComponent<Image>();
  if (img) img->color = color;
  Bounce();
}

void Thumbprint::Bounce() const {
  if (img) Tweens::PunchScale(img->GetTransform(), Vec3(0.25f), 0.4f, 3, 1);
}

void Thumbprint::DestroyGameObj() const {
  if (!img) return;
  const Ref<SceneObject> object = img->Object();
  Tweens::Kill(object);
  // The callback holds its own reference to the object and nothing of this Thumbprint, because
  // DropPrints and ClearThumbprints take the mark off the list at once, while the shrinking still
  // has a tenth of a second to run.
  Tweens::Scale(img->GetTransform(), Vec3(0), 0.1f).OnComplete({object, [object] { Destroy(object); }});
}

MusicLedgerController::MusicLedgerController(MusicSequencer& sequencer, Ref<RectTransform> ledgerArea)
    : sequencer(sequencer), ledgerArea(std::move(ledgerArea)), thumbprintTemplate(LoadThumbprint()) {}

// The cell is checked before the brush is looked at, so even the clearing brush needs a press
// inside the grid. Brush 5 has no branch of its own: on a note it erases like the drawing brushes,
// and on an empty cell it matches nothing.
void MusicLedgerController::OnLedgerPressed(Vec2 screenPoint) {
  if (currentBrush == 0 || !ledgerArea || !ledgerArea->Object()->IsActiveInHierarchy()) return;
  const Vec3 local = ledgerArea->InverseTransformPoint({screenPoint, 0});
  const Int2 cell = FindSequencePosition(local);
  if (cell.x < 0 || cell.x >= kSteps || cell.y < 0 || cell.y >= kRows) return;
  if (currentBrush == 6) {
    ClearThumbprints();
    sequencer.ClearAllSequences();
    return;
  }
  const std::vector<size_t> here = PrintsAtSequenceInput(cell.x, cell.y);
  // The note goes first, since RemoveFromSequence reads the step and slot from the mark that
  // DropPrints then erases.
  if (!here.empty()) {
    // A tap on a note takes it off, whichever instrument's it is.
    RemoveFromSequence(thumbprints[here.front()]);
    DropPrints(here);
  } else if (currentBrush >= 1 && currentBrush <= 4) {
    // Brushes 1 to 4 stand for slots 0 to 3. A press with brush 2 on row index 4 puts the value 5
    // in slot 1.
    AddToSequence(cell.x, cell.y, currentBrush - 1);
    AddThumbprint(cell.x, cell.y, currentBrush - 1);
  }
}

Int2 MusicLedgerController::FindSequencePosition(Vec2 local) const {
  const Rect area = ledgerArea ? ledgerArea->LocalRect() : Rect{};
  if (area.IsEmpty()) return {-1, -1};
  // In a sheet 1600 wide with its left edge at -800, x = -650 gives 150 / 1600 * 16 = 1.5, so step
  // 1. The floor matters just outside the edge: -810 gives -0.1 and so -1, which the caller
  // rejects, where a plain cast would give step 0.
  return {static_cast<int>(std::floor((local.x - area.x) / area.width * kSteps)),
          static_cast<int>(std::floor((local.y - area.y) / area.height * kRows))};
}

// The way back from FindSequencePosition: half a cell is added to reach the middle of the cell,
// and the result is in world space, as Thumbprint sets it with SetPosition.
Vec3 MusicLedgerController::SequencePosToThumbprintPos(int step, int row) const {
  if (!ledgerArea) return {};
  const Rect area = ledgerArea->LocalRect();
  const Vec2 centre{area.x + area.width / kSteps * (step + 0.5f), area.y + area.height / kRows * (row + 0.5f)};
  return ledgerArea->TransformPoint({centre, 0});
}

// Keeps the sequencer's two rules among the marks: one mark on a cell, and one mark of a slot at
// each step. Whatever would break either is dropped before the new mark goes in.
void MusicLedgerController::AddThumbprint(int step, int row, int slot) {
  std::vector<size_t> old = PrintsAtSequenceInput(step, row);
  // A mark can match both searches, and its index may be listed only once: DropPrints would use a
  // repeated index to erase the mark that had just moved into its place.
  for (const size_t index : InstrumentPrintsAtStep(slot, step))
    if (std::ranges::find(old, index) == old.end()) old.push_back(index);
  DropPrints(std::move(old));
  const Color color = instruments ? (*instruments)[slot].color : Color{1, 1, 1, 1};
  thumbprints.emplace_back(thumbprintTemplate, step, row, slot, SequencePosToThumbprintPos(step, row),
                           ledgerArea ? ledgerArea->Object() : nullptr, color);
}

void MusicLedgerController::RemoveThumbprint(size_t index) { DropPrints({index}); }

void MusicLedgerController::ClearThumbprints() {
  for (const Thumbprint& print : thumbprints) print.DestroyGameObj();
  thumbprints.clear();
}

// Rebuilds one slot's marks from its sequence. As AddThumbprint clears the cell first, another
// slot's mark on the same cell gives way.
void MusicLedgerController::GenerateInstrumentThumbprints(const Instrument& instrument) {
  DropPrints(PrintsOfInstrument(instrument.instrumentSlot));
  for (int step = 0; step < kSteps; ++step) {
    const int value = instrument.sequence[step];
    // 0 is a rest, and any other value is the row index plus one, so 3 is drawn on row index 2.
    if (value != 0) AddThumbprint(step, value - 1, instrument.instrumentSlot);
  }
}

void MusicLedgerController::GenerateAllThumbprints() {
  if (!instruments) return;
  for (const Instrument& instrument : *instruments) GenerateInstrumentThumbprints(instrument);
}

// The indices that these searches give hold only until the list of marks next changes.
std::vector<size_t> MusicLedgerController::PrintsAtSequenceInput(int step, int row) const {
  std::vector<size_t> found;
  for (size_t i = 0; i < thumbprints.size(); ++i)
    if (thumbprints[i].sequenceData == Int2(step, row)) found.push_back(i);
  return found;
}

std::vector<size_t> MusicLedgerController::PrintsOfInstrument(int slot) const {
  std::vector<size_t> found;
  for (size_t i = 0; i < thumbprints.size(); ++i)
    if (thumbprints[i].instrumentSlot == slot) found.push_back(i);
  return found;
}

std::vector<size_t> MusicLedgerController::InstrumentPrintsAtStep(int slot, int step) const {
  std::vector<size_t> found;
  for (size_t i = 0; i < thumbprints.size(); ++i)
    if (thumbprints[i].instrumentSlot == slot && thumbprints[i].sequenceData.x == step) found.push_back(i);
  return found;
}

std::vector<size_t> MusicLedgerController::AllPrintsAtStep(int step) const {
  std::vector<size_t> found;
  for (size_t i = 0; i < thumbprints.size(); ++i)
    if (thumbprints[i].sequenceData.x == step) found.push_back(i);
  return found;
}

float MusicLedgerController::LedgerCenterY() const {
  return ledgerArea ? ledgerArea->TransformPoint({ledgerArea->LocalRect().Center(), 0}).y : 0;
}

void MusicLedgerController::DropPrints(std::vector<size_t> indices) {
  // With marks 1 and 3 to go, erasing 1 first would move the old 3 down to 2, and the wrong mark
  // would follow.
  std::ranges::sort(indices, std::greater{});
  for (const size_t index : indices) {
    if (index >= thumbprints.size()) continue;
    thumbprints[index].DestroyGameObj();
    thumbprints.erase(thumbprints.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

void PageIndicator::Describe(Schema<PageIndicator>& schema) {
  schema.Field("bigDot", &PageIndicator::bigDot);
  schema.Field("smallDot", &PageIndicator::smallDot);
}

void PageIndicator::InitializePages(int currentPage, int pageCount) {
  if (!bigDot || !smallDot) return;
  // Both originals are switched on while they are copied and hidden again at the end, so only the
  // copies show.
  bigDot->SetActive(true);
  smallDot->SetActive(true);
  for (const auto& [key, dot] : dots) Destroy(dot);
  dots.clear();
  // In the indicator's own units, so that the dots keep their spacing on every screen.
  const Vec3 origin = bigDot->GetTransform()->LocalPosition() - Vec3(kDotSpacing * pageCount * 0.5f, 0, 0);
  for (int i = 0; i < pageCount; ++i) {
    // currentPage counts from 0 here, while the dots are kept under keys from 1.
    const Ref<SceneObject> dot = Instantiate(i == currentPage ? bigDot : smallDot, Object());
    dot->GetTransform()->SetLocalPosition(origin + Vec3(kDotSpacing * i, 0, 0));
    dot->GetTransform()->SetLocalRotation(Quat());
    dots[i + 1] = dot;
  }
  bigDot->SetActive(false);
  smallDot->SetActive(false);
}

}  // namespace Vantel::Playset::Lunavale::MusicRoom
