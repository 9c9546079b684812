/*
 * Builds the lists of tools, colours and patterns, and turns each pick into settings that the
 * painting engine reads. Build must come first, as it supplies the engine, the data and the views
 * that the other methods index. Picking a tool rebuilds the pattern list and decides whether
 * colours or patterns are on offer; picking a colour or pattern then adjusts the same settings.
 * The last plain colour is remembered here, so it survives a spell with a pattern tool or the
 * magic colour.
 */
#include "colouring/screen/tool_picker.h"

#include "colouring/engine/painting_manager.h"
#include "core/audio/audio_service_interface.h"
#include "core/services/service_container.h"
#include "core/tutorial/tutorial.h"
#include "platform/graphics/texture.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"

namespace Vantel::Painting::UI {
namespace {

using Ozzet::Tutorial::Tutorial;
using Ozzet::Tutorial::TutorialState;

// This is an index into both the template colours and their buttons, so the two lists must keep
// the same order.
constexpr int kMagicColor = 0;

// What step 4 of the tutorial picks, and how far it scrolls the tools to show that.
constexpr int kTutorialBrush = 8;
constexpr int kTutorialColor = 3;
constexpr float kTutorialScroll = 145;

Shared<Texture> LoadPaintingTexture(const std::string& path) {
  return Resources().Require<Texture>("Textures/Painting/" + path);
}

void PlayCustomSound(const std::string& clip, SystemSFX otherwise) {
  // An empty clip name means the tool has no sound of its own. When a clip is named but the audio
  // service is absent, nothing plays.
  if (clip.empty()) return PlaySystemSFX(otherwise);
  if (const auto audio = ServiceContainer::GetService<IAudioManagementService>()) audio->PlaySFX(clip);
}

template <class View>
void Select(const std::vector<Ref<View>>& views, int chosen) {
  // An index that matches no view clears the whole selection, and an empty list is left alone.
  for (int index = 0; index < std::ssize(views); ++index) views[index]->SetSelected(index == chosen);
}

bool IsStamp(const LayerDescriptor& brush) { return brush.layerData.layerType == LayerType::Stamp; }

}  // namespace

void ToolPicker::Describe(Schema<ToolPicker>& schema) {
  schema.Field("brushScrollView", &ToolPicker::brushScrollView);
  schema.Field("colorScrollView", &ToolPicker::colorScrollView);
  schema.Field("patternTextureScrollView", &ToolPicker::patternTextureScrollView);
  schema.Field("brushViewTemplate", &ToolPicker::brushViewTemplate);
  schema.Field("colorSwatchTemplate", &ToolPicker::colorSwatchTemplate);
  schema.Field("stampSwatchTemplate", &ToolPicker::stampSwatchTemplate);
  schema.Method("SwitchBrushColor", &ToolPicker::SwitchBrushColor);
}

void ToolPicker::Build(Ref<PaintingManager> engine, Shared<Texture> baseArt) {
  paintingManager = std::move(engine);
  baseArtTexture = std::move(baseArt);
  brushes = Resources().Require<LayerDescriptorCollection>("PaintingDataAssets/LayerDescriptors")->Layers;
  colorTemplates = Resources().Require<ColorTemplates>("PaintingDataAssets/ColorTemplates");
  CreateBrushesSwatch();
  CreateColorSwatch();

  // The tool goes first, because the colour is applied on top of the settings it makes. The silent
  // flag is dropped only after both picks.
  SwitchBrush(0);
  SwitchBrushColor(kMagicColor);
  isInitBrushAndColor = false;
}

void ToolPicker::SwitchBrush(int index) {
  // The flag is a pass for one pick. It starts out true to let Build choose the first tool during
  // the tutorial, and TutorialSwitchBrushAndColor renews it before its own picks.
  if (!Tutorial::Get()->IsFinishedTutorial() && !isTutorialSelectBrush) return;
  isTutorialSelectBrush = false;

  const LayerDescriptor& brush = brushes.at(index);
  // An empty selection differs from every index, so the very first pick counts as new.
  const bool isNewBrush = selectedBrush != index;
  // This is stored before any patterns are offered, because SwitchPatternTexture looks up the
  // current tool through it.
  selectedBrush = index;
  Select(brushViews, index);

  DestroyPatternTextureSwatch();
  if (brush.patternTextureData) {
    OfferPatterns(brush, isNewBrush);
  } else {
    OfferColors();
  }
  const bool offersMagic = brush.allowMagicColor && !scannedPictureLayout;
  for (size_t color = offersMagic ? kMagicColor : kMagicColor + 1; color < colorButtonViews.size(); ++color)
    colorButtonViews[color]->Object()->Parent()->SetActive(brush.layerData.layerType != LayerType::Eraser);

  Tool().BrushName = brush.name;
  // The copy comes after the pattern step, so for a stamp it already includes the picture that
  // step stored in the tool's record.
  Tool().SelectedLayerData = brush.layerData;
  // A stamp draws from the texture in its layer data, so a pattern left by this or an earlier tool
  // is cleared.
  if (IsStamp(brush)) Tool().SelectedPatternTexture = nullptr;
  if (!isInitBrushAndColor) PlayCustomSound(brush.customSelectSFX, SystemSFX::Painting_Brush_Select);
}

void ToolPicker::OfferPatterns(const LayerDescriptor& brush, bool isNewBrush) {
  // A tool with a single pattern keeps the colours, which tint it.
  const auto& patterns = brush.patternTextureData->GetPatternTextures();
  const bool hasOnePattern = patterns.size() == 1;
  colorScrollView->SetActive(hasOnePattern);
  if (hasOnePattern) {
    Tool().SelectedPatternTexture = LoadPaintingTexture(patterns.front().texturePath);
    Tool().PatternTextureTiling = patterns.front().tiling;
  } else {
    CreatePatternTextureSwatch(brush);
  }
  // White replaces the engine's colour only. The child's last colour stays in latestColor for
  // OfferColors to restore.
  Tool().LayerColor = kWhite;
  // Picking the same tool again keeps the pattern that was in use. With a single pattern there are
  // no buttons to mark, but this still applies its tiling and stamp options.
  if (isNewBrush) SwitchPatternTexture(0);
}

void ToolPicker::OfferColors() {
  colorScrollView->SetActive(true);
  Tool().PatternTextureTiling = 1;
  // This undoes what a pattern tool left behind: the magic colour gets the page's art back, and a
  // plain colour gets no texture.
  Tool().SelectedPatternTexture = IsMagicColorSelected ? baseArtTexture : nullptr;
  Tool().LayerColor = IsMagicColorSelected ? kWhite : latestColor;
}

void ToolPicker::SwitchBrushColor(int index) {
  Select(colorButtonViews, index);
  IsMagicColorSelected = index == kMagicColor;
  if (IsMagicColorSelected) {
    Tool().SelectedPatternTexture = baseArtTexture;
    Tool().LayerColor = kWhite;
  } else {
    Tool().LayerColor = latestColor = colorTemplates->Colors.at(index);
    // A tool with a pattern keeps its texture so that the colour can tint it. For other tools, the
    // page art from the magic colour has to go.
    if (!SelectedBrush().patternTextureData) Tool().SelectedPatternTexture = nullptr;
  }
  if (!isInitBrushAndColor) PlaySystemSFX(SystemSFX::Painting_Brush_Select);
}

void ToolPicker::SwitchPatternTexture(int index) {
  Select(textureButtonViews, index);
  LayerDescriptor& brush = SelectedBrush();
  const auto& pattern = brush.patternTextureData->GetPatternTextures().at(index);
  Tool().PatternTextureTiling = pattern.tiling;
  Tool().stampRotateRandom = pattern.stampRotateRandom;
  Tool().stampSizeLarge = pattern.stampSizeLarge;

  const Shared<Texture> texture = LoadPaintingTexture(pattern.texturePath);
  if (IsStamp(brush)) {
    // The picture is written to the live settings and to this tool's own record. Without the
    // second, SwitchBrush would overwrite it when it copies the record, and returning to the stamp
    // would lose it.
    Tool().SelectedLayerData.texture = brush.layerData.texture = texture;
    Log::Info("{}", pattern.texturePath);
  } else {
    Tool().SelectedPatternTexture = texture;
  }
  PlayCustomSound(brush.customColorSelectSFX, SystemSFX::Painting_Color_Select);
}

void ToolPicker::TutorialSwitchBrushAndColor() {
  isTutorialSelectBrush = true;
  if (Tutorial::Get()->IsCurrentState(TutorialState::Step_3)) {
    SwitchBrush(0);
    SwitchBrushColor(kMagicColor);
  } else if (Tutorial::Get()->IsCurrentState(TutorialState::Step_4)) {
    const Ref<RectTransform> list = brushScrollView->GetRectTransform();
    list->SetAnchoredPosition({list->AnchoredPosition().x, kTutorialScroll});
    // SwitchBrush uses a checked lookup, so the tool list needs at least nine entries for this
    // index of 8.
    SwitchBrush(kTutorialBrush);
    SwitchBrushColor(kTutorialColor);
  } else if (Tutorial::Get()->IsCurrentState(TutorialState::Step_8)) {
    SwitchBrush(static_cast<int>(brushes.size()) - 1);
  }
}

void ToolPicker::CreateBrushesSwatch() {
  for (int index = 0; index < std::ssize(brushes); ++index) {
    const Ref<SceneObject> button = Instantiate(brushViewTemplate, brushScrollView);
    button->SetName(brushes[index].name);
    // The fill tool is hidden, not skipped, so that positions in brushViews keep matching those in
    // brushes.
    button->SetActive(!scannedPictureLayout || brushes[index].layerData.layerType != LayerType::FillTool);
    brushViews.push_back(button->GetComponent<BrushView>());
    const auto pick = [this, index] {
      // The click sounds even when the tutorial makes SwitchBrush ignore the pick.
      PlaySystemSFX(SystemSFX::Painting_Brush_Select);
      SwitchBrush(index);
    };
    brushViews.back()->Show(brushes[index], {this, pick});
  }
}

void ToolPicker::CreateColorSwatch() {
  for (int index = 0; index < std::ssize(colorTemplates->Colors); ++index) {
    const auto button = CreateButton(colorSwatchTemplate, colorScrollView, index, &ToolPicker::SwitchBrushColor);
    if (index == kMagicColor) {
      button->ShowMagicColor(*colorTemplates);
      // SwitchBrush starts its loop past this swatch for a scanned picture, so once hidden here it
      // stays hidden.
      button->Object()->Parent()->SetActive(!scannedPictureLayout);
    } else {
      button->ShowColor(colorTemplates->Colors[index]);
    }
    colorButtonViews.push_back(button);
  }
}

void ToolPicker::CreatePatternTextureSwatch(const LayerDescriptor& brush) {
  patternTextureScrollView->Parent()->SetActive(true);
  patternTextureScrollView->GetRectTransform()->SetAnchoredPosition({});
  const Shared<Template>& swatch = IsStamp(brush) ? stampSwatchTemplate : colorSwatchTemplate;
  for (const auto& pattern : brush.patternTextureData->GetPatternTextures()) {
    // The count of buttons made so far is the next pattern's index. This relies on the list having
    // been cleared by DestroyPatternTextureSwatch.
    const int index = static_cast<int>(textureButtonViews.size());
    const auto button = CreateButton(swatch, patternTextureScrollView, index, &ToolPicker::SwitchPatternTexture);
    // A pattern without a thumbnail shows its full texture instead.
    button->ShowThumbnail(
        LoadPaintingTexture(pattern.thumbnailPath.empty() ? pattern.texturePath : pattern.thumbnailPath));
    textureButtonViews.push_back(button);
  }
}

void ToolPicker::DestroyPatternTextureSwatch() {
  for (const Ref<SceneObject>& swatch : patternTextureScrollView->Children()) {
    // Hiding each swatch first takes it off the screen whenever its destruction takes effect.
    swatch->SetActive(false);
    Destroy(swatch);
  }
  patternTextureScrollView->Parent()->SetActive(false);
  textureButtonViews.clear();
}

Ref<ColorButtonView> ToolPicker::CreateButton(const Shared<Template>& swatch, const Ref<SceneObject>& list, int index,
                                              void (ToolPicker::*pick)(int)) {
  const Ref<SceneObject> cell = Instantiate(swatch, list);
  cell->SetName(fmt::format("Swatch{}", index));
  // The index and the method pointer are captured by value, because the handler runs long after
  // this call has returned.
  const auto onClick = [this, index, pick] {
    PlaySystemSFX(SystemSFX::Painting_Color_Select);
    (this->*pick)(index);
  };
  const Ref<ColorButtonView> button = cell->GetComponent<ColorSwitchView>()->ButtonView;
  button->Prepare(*colorTemplates, {this, onClick});
  return button;
}

// The settings belong to the engine, so writes through this reference reach it directly. There is
// no engine to refer to before Build.
ToolSettings& ToolPicker::Tool() { return paintingManager->tool; }

}  // namespace Vantel::Painting::UI
