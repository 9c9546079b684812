#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/curve.h"
#include "platform/math/geometry.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/scene/data_asset.h"
#include "platform/scene/scenes.h"

inline namespace Engine {
class AudioClip;
class MeshRenderer;
class ParticleSystem;
class Template;
}  // namespace Engine

namespace Vantel::Playset {

class CameraController;
namespace Music {
class MusicPerRegion;
}

}  // namespace Vantel::Playset

namespace Vantel::UI::Playset {
class PlaysetCanvasController;
}

namespace Vantel::Audio {
class AudioSourceAsset;
}

// The park wears the season of the calendar: its trees, lawns and hedges change their materials, its particles their
// colours, and each season brings objects of its own and its own loop. When the season has turned since the last visit,
// a magic brush paints the park from the old season into the new one, one touch at a time.

namespace Vantel::Playset {

/// One line of a season's table: the id that scene objects use, and the asset's path inside the season's folder.
struct SeasonalMaterials {
  static void Describe(Schema<SeasonalMaterials>& schema);

  std::string id;
  std::string path;
};

/// What one season of the park wears. Its file's name is the season's name, which is also the name of its folders.
struct Season final : DataAsset {
  static void Describe(Schema<Season>& schema);

  std::string nameKey = "szn_";  // the stem of its texts' keys, and the stamp of its seasonal objects
  std::vector<SeasonalMaterials> seasonalMats;
  std::vector<SeasonalMaterials> seasonalParticles;
  Shared<AudioClip> baseLoop;
};

/// A renderer whose material follows the season, and how the brush game visits it.
struct objsToSwitchMat {
  static void Describe(Schema<objsToSwitchMat>& schema);

  std::string SznMatID;
  Ref<MeshRenderer> renderer;
  bool gameEnabled = true;
  bool gameCameraOverride = false;  // the camera goes to the wide shot for it, not to `camTarget`
  Vec3 camTarget{};
  bool useLastCamPos = true;  // the camera stays, and only the brush flies
};

/// A particle system whose start colour follows the season.
struct objsToSwitchPS {
  static void Describe(Schema<objsToSwitchPS>& schema);

  std::string particleID;
  Ref<ParticleSystem> ps;
};

/// A group of things that change with the season. The brush visits groups by ascending priority.
class SznMeshRenderers final : public Component {
 public:
  static void Describe(Schema<SznMeshRenderers>& schema);

  int gamePriority = 0;
  std::vector<objsToSwitchMat> MaterialSwitches;
  std::vector<objsToSwitchPS> particleSwitches;
};

/// Marks a seasonal object's template: the brush game places it, and its stamp says which season it belongs to.
class SznTemplateTag final : public Component {
 public:
  static void Describe(Schema<SznTemplateTag>& schema);

  Vec3 CameraPosition{};
  Vec3 BrushPosition{};
  bool gameCameraOverride = false;
  bool bigBrush = false;
  bool replace = false;  // placing it first takes away one placed object that is marked so too
  std::string season;
};

/// Dresses the park for the season of today, and plays the brush game when the season has changed since the last
/// visit that saw it through.
class SeasonController final : public Component {
 public:
  enum class SwitchType { mat = 0, ps = 1 };

  static constexpr std::string_view LastDayPlayedKey = "Vantel.Playset.Lunavale.LastDayPlayed";
  static constexpr std::string_view InstructionTerm = "Seasonal/ssg_instrustion_1";
  static constexpr std::string_view SeasonsFolder = "Embedded/IPs/lunavale/Pack1/Playsets/lunavale/Seasons/";
  static constexpr std::string_view TemplatesFolder = "Embedded/IPs/lunavale/Pack1/Playsets/lunavale/Prefabs/Seasonal/";
  static constexpr std::string_view ParticlesFolder =
      "Embedded/IPs/lunavale/Pack1/Playsets/lunavale/Prefabs/Particles/";
  static constexpr std::string_view InteractablesFolder =
      "Embedded/IPs/lunavale/Pack1/Playsets/lunavale/Prefabs/Interactables/";
  static constexpr std::string_view MaterialsFolder =
      "Embedded/IPs/lunavale/Pack1/Playsets/lunavale/Materials/Seasonal/";
  static constexpr std::string_view SeasonalParticlesFolder =
      "Embedded/IPs/lunavale/Pack1/Playsets/lunavale/Prefabs/Particles/SeasonalParticles/";

  static void Describe(Schema<SeasonController>& schema);

  /// The season of a day of the year, by the table of first days.
  std::string getCurrentSeason(int day) const;
  /// The season before the named one; Winter, with an error, for a name it does not know.
  static std::string getLastSeason(const std::string& name);

  /// Puts the park into that season at once, without the game and without storing the day.
  void SwitchSeasonAtRuntime(const std::string& season);

  const Shared<Season>& CurrentSeason() const { return szn; }
  bool IsGameActive() const { return activateGame; }

 private:
  /// One seasonal template that the game places: a copy built without its hooks, whose tag can be read and stamped.
  struct GameTemplate {
    std::unique_ptr<Scene> workshop;
    Ref<SznTemplateTag> tag;
  };

  void OnEnabled() override;
  void OnCreated() override;
  void Start() override;

  Shared<Season> LoadSeason(const std::string& name) const;
  void DateCheck();
  void CreateObjs(const Season& season);
  void InitializeSeason();
  void TrackSwitches(bool byPriority);
  std::string ReturnPath(const std::string& id, SwitchType type) const;
  void SetMat(const objsToSwitchMat& entry);
  void SwitchParticles(const objsToSwitchPS& entry);
  void InitializeGame();
  void OnCameraIntroFinished();
  void PrintObjs() const;

  Task PlayGame();
  Task SwapNextMat(objsToSwitchMat entry);
  Task NextGameTemplate(size_t index);
  Task EndGame();
  Task WaitForTouch();
  Task MoveToFrameTarget(Vec3 target);
  Task MoveBrushToBounds(Bounds bounds);
  Task MoveBrushToTarget(Vec3 target, bool bigBrush);
  Task BrushJiggler();
  void Land();

  Shared<Season> szn, lastSzn;
  std::string sznPath{SeasonsFolder};
  std::map<int, std::string> sznDates{{0, "Winter"}, {45, "Spring"}, {265, "Fall"}, {347, "Winter"}};
  std::vector<objsToSwitchMat> objs;
  std::vector<Ref<SznMeshRenderers>> smrs;
  std::vector<objsToSwitchPS> particles;
  std::vector<Ref<SceneObject>> instantiatedTemplates;
  std::vector<GameTemplate> gameTemplates;
  bool activateGame = false;
  int dateLastPlayed = 0;
  size_t gameIdx = 0, templateIdx = 0;
  Vec3 nextSwitchPos{};
  Shared<Template> sparkleFX;
  Ref<SceneObject> sznBrush;
  Shared<Template> finaleFX;
  bool brushMoving = false;
  Ref<UI::Playset::PlaysetCanvasController> playsetCanvasController;
  Ref<CameraController> cameraController;
  Ref<Music::MusicPerRegion> mpr;
  Ref<Audio::AudioSourceAsset> audioSource;
  Curve cameraSmoothingCurve = Curve::EaseInOut();
  Vec3 cameraPlayPosition{0, 22, -80};
  Vec3 cameraWideShotPosition{0, 45, -111};
  TaskHandle jiggle;
};

}  // namespace Vantel::Playset
