/*
 * Puts costume pieces on the snowman and plays the effects that go with it. The snowman keeps one
 * slot for each clothing type and a sack of replaced pieces; equipping a piece hides the old one,
 * shows the new one and updates both. Effects are templates from the winter package, placed under
 * the object they belong to and, for a puff, let go at once.
 */
#include "worlds/lunavale/winter/costume.h"

#include <algorithm>

#include "content/packages/asset_manager_interface.h"
#include "core/services/service_container.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/schema.h"
#include "platform/scene/transform.h"
#include "worlds/lunavale/winter/present_hunt.h"

namespace Vantel::Playset::Lunavale {

namespace {

constexpr SnowmanClothingType kAllTypes[] = {SnowmanClothingType::Hat,      SnowmanClothingType::Glasses,
                                             SnowmanClothingType::Neck,     SnowmanClothingType::Shirt,
                                             SnowmanClothingType::LeftHand, SnowmanClothingType::RightHand,
                                             SnowmanClothingType::Accessory};

bool IsElegantShirt(const CostumePiece& piece) {
  return piece.outfit == SnowmanOutfit::Elegant && piece.clothingType == SnowmanClothingType::Shirt;
}

// Goes down through all descendants, so that nested parts of an effect are drawn on the same layer
// as its root.
void SetLayerOfAll(const Ref<SceneObject>& object, int layer) {
  object->SetLayer(layer);
  for (const Ref<SceneObject>& child : object->Children()) SetLayerOfAll(child, layer);
}

/// An effect at the object's place, on its layer, played; none when its template is missing.
Ref<SceneObject> PlayEffect(const Ref<SceneObject>& obj, const std::string& prefabPath) {
  if (!obj) return nullptr;
  const Shared<Template> effect = CostumePiece::LoadPrefab(prefabPath);
  if (!effect) return nullptr;
  const Ref<SceneObject> instance = Instantiate(effect, obj->GetTransform()->Position(), Quat(), obj);
  // The preview of an opening present sits on a layer of its own; an effect left on its template's
  // layer would not be drawn along with it.
  SetLayerOfAll(instance, obj->Layer());
  if (const auto particles = instance->GetComponent<ParticleSystem>()) particles->Play();
  return instance;
}

}  // namespace

void CostumePiece::Describe(Schema<CostumePiece>& schema) {
  schema.Field("obj", &CostumePiece::obj);
  schema.Field("outfit", &CostumePiece::outfit);
  schema.Field("clothingType", &CostumePiece::clothingType);
}

Ref<Transform> CostumePiece::transform() const { return obj->GetTransform(); }

void CostumePiece::Initialize() { equippedPos = obj->GetTransform()->Position(); }

void CostumePiece::Equip() {
  // The present's puff must be tested before found is set below; later changes of clothes then
  // puff only at the snowman.
  if (!found && giftBox) Poof(giftBox->Object(), kPoofPath);
  obj->SetActive(true);
  Poof(obj, kPoofPath);
  equipped = true;
  found = true;
}

void CostumePiece::Unequip() {
  obj->SetActive(false);
  equipped = false;
}

Shared<Template> CostumePiece::LoadPrefab(const std::string& assetPath) {
  const auto assets = ServiceContainer::GetService<AssetBundles::IAssetManager>();
  if (!assets) return nullptr;
  return assets->GetAssetWithExtension<Template>(kWinterPackage, assetPath + Template::kExtensions[0], false);
}

void CostumePiece::Poof(const Ref<SceneObject>& obj, const std::string& prefabPath) {
  // Detached, the puff goes on when the object is hidden or destroyed right after, as the hunt
  // does with its preview.
  if (const Ref<SceneObject> effect = PlayEffect(obj, prefabPath)) effect->SetParent(nullptr);
}

void CostumePiece::SparkleTrail(const Ref<SceneObject>& obj, const std::string& prefabPath) {
  PlayEffect(obj, prefabPath);
}

void Snowman::Reset() {
  currentOutfit.clear();
  // Every type gets an entry, even if null, because Worn reads the map with at, which throws for a
  // missing key.
  for (const SnowmanClothingType type : kAllTypes) currentOutfit[type] = nullptr;
  UnequippedPieces.clear();
}

// Example: with a scarf and a plain shirt worn, the elegant shirt returns the scarf and the plain
// shirt, but only the plain shirt enters the sack and the neck slot still holds the scarf.
std::vector<CostumePiece*> Snowman::EquipPiece(CostumePiece& piece) {
  std::vector<CostumePiece*> taken;
  if (CostumePiece* neck = currentOutfit[SnowmanClothingType::Neck]; IsElegantShirt(piece) && neck) {
    // The shirt has its own bow tie, so the scarf comes off; it stays counted as worn and out of the sack.
    taken.push_back(neck);
    neck->Unequip();
  }
  CostumePiece*& worn = currentOutfit[piece.clothingType];
  if (CostumePiece* old = worn) {
    old->Unequip();
    UnequippedPieces.push_back(old);
    worn = &piece;
    piece.Equip();
    // The new piece may have come from the sack. Erasing after the push also covers putting on the
    // piece already worn, whose own entry has just been added.
    std::erase(UnequippedPieces, &piece);
    taken.push_back(old);
  } else {
    // Nothing to erase here: a filled slot becomes empty only through Reset, which clears the sack
    // too, so a piece of this type cannot have gone in.
    worn = &piece;
    piece.Equip();
  }
  return taken;
}

std::vector<CostumePiece*> Snowman::EquippedPieces() const {
  std::vector<CostumePiece*> pieces;
  // Empty slots are included as null, so the result has seven entries in the order of the enum,
  // and callers must test each one. A neck piece hidden by the elegant shirt is among them.
  for (const auto& [type, piece] : currentOutfit) pieces.push_back(piece);
  return pieces;
}

void PoofFX::OnCreated() { particles = GetComponent<ParticleSystem>(); }

void PoofFX::Update() {
  // Without a particle system there is no end to wait for, and the object stays.
  if (particles && !particles->IsAlive()) Destroy(Object());
}

}  // namespace Vantel::Playset::Lunavale
