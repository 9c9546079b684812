#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

inline namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Vantel::Playset::Lunavale {

class GiftBox;

/// The costume that a piece belongs to.
enum class SnowmanOutfit { Chef, Cowboy, Elegant, Elf, Pipkin, Party, Santa, Summer };
/// Where on the snowman a piece is worn.
enum class SnowmanClothingType { Hat, Glasses, Neck, Shirt, LeftHand, RightHand, Accessory };

/// The winter pack's package, from which its effects come.
inline constexpr char kWinterPackage[] = "playset_lunavale_winter_wonderland";
/// The puff that every piece makes as it appears or is taken.
inline constexpr char kPoofPath[] =
    "Assets/Vantel_Main/Resources/IPs/lunavale_winter_wonderland/Pack1/Playsets/lunavale_winter_wonderland/Prefabs/FX/"
    "fx_poof";
inline constexpr char kSparkleTrailPath[] =
    "Assets/Vantel_Main/Resources/IPs/lunavale_winter_wonderland/Pack1/Playsets/lunavale_winter_wonderland/Prefabs/FX/"
    "fx_sparkletrail";

/// One piece of clothing: its object as worn on the snowman, which stays hidden until the piece is put on.
struct CostumePiece {
  static void Describe(Schema<CostumePiece>& schema);

  /// Remembers where the worn object stands, as the hunt hides the piece.
  void Initialize();
  /// Shows the worn object with a puff; the first time also with a puff at the present it came in.
  void Equip();
  void Unequip();

  const std::string& Name() const { return obj->Name(); }
  Ref<Transform> transform() const;

  /// A template of the winter package by its path, without the extension; none, with an error logged, when it is not
  /// there.
  static Shared<Template> LoadPrefab(const std::string& assetPath);
  /// Plays an effect template where the object stands, and leaves it there. Nothing happens when the template does
  /// not load.
  static void Poof(const Ref<SceneObject>& obj, const std::string& prefabPath);
  /// The same, but the effect follows the object.
  static void SparkleTrail(const Ref<SceneObject>& obj, const std::string& prefabPath);

  Ref<SceneObject> obj;
  SnowmanOutfit outfit = SnowmanOutfit::Chef;
  SnowmanClothingType clothingType = SnowmanClothingType::Hat;
  Ref<GiftBox> giftBox;
  Vec3 equippedPos;
  bool found = false;
  bool equipped = false;
};

/// What the snowman wears, and the sack of what it took off. It holds the hunt's pieces, which outlive it.
class Snowman final {
 public:
  Snowman() { Reset(); }

  void Reset();
  /// Puts the piece on and gives the pieces that it took off, which are then shown in the sack's display. A piece that
  /// it replaces goes into the sack; the elegant shirt also takes off the neck piece, which stays counted as worn.
  std::vector<CostumePiece*> EquipPiece(CostumePiece& piece);

  CostumePiece* Worn(SnowmanClothingType type) const { return currentOutfit.at(type); }
  std::vector<CostumePiece*> EquippedPieces() const;

  /// The sack, in the order in which pieces went in.
  std::vector<CostumePiece*> UnequippedPieces;

 private:
  std::map<SnowmanClothingType, CostumePiece*> currentOutfit;
};

/// An effect that removes itself once its particles are gone.
class PoofFX final : public Component {
 private:
  void OnCreated() override;
  void Update() override;

  Ref<ParticleSystem> particles;
};

}  // namespace Vantel::Playset::Lunavale
