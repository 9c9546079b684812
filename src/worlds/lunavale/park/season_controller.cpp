/*
 * Dresses the park for the season of the day and, when the season differs from that of the stored
 * day, lets the child repaint it. DateCheck picks szn, lastSzn and activateGame; Start then calls
 * InitializeSeason or sets up the game, which begins after the camera intro. PlayGame is a
 * coroutine that visits objs and then gameTemplates, waiting for a touch at each stop, and EndGame
 * rebuilds the scene and stores the day. ReturnPath and the switches that use it read szn, so it
 * must be set before they run.
 */
#include "worlds/lunavale/park/season_controller.h"

#include <algorithm>
#include <numbers>

#include "core/audio/audio_source_asset.h"
#include "core/console/console_view.h"
#include "core/dialogs/dialog_service_interface.h"
#include "core/services/service_container.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/base/time.h"
#include "platform/device/date_time.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/input/input.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"
#include "platform/storage/localisation.h"
#include "platform/storage/preferences.h"
#include "playset/music/music_per_region.h"
#include "playset/scene/camera_controller.h"
#include "playset/scene/camera_intro_animation.h"
#include "playset/scene/playset_canvas_controller.h"

namespace Vantel::Playset {
namespace {

using Quorrin::Core::ServiceContainer;
using Quorrin::UI::IDialogService;

constexpr float kCameraMoveTime = 1.2f;                        // seconds
constexpr float kBrushToObjectTime = 0.6f;                     // seconds
constexpr float kBrushToPointTime = 0.9f;                      // seconds
constexpr float kBrushArc = 6;                                 // units above the straight line, halfway
constexpr float kJiggleSpeed = 3;                              // radians a second
constexpr float kFinaleTime = 4;                               // seconds in which the finale swells
constexpr float kFinaleRateFrom = 50, kFinaleRateRise = 1000;  // particles a second

/// The first template of the folder whose name ends so, or none.
Shared<Template> LoadEndingIn(std::string_view folder, std::string_view ending) {
  // Only the wanted ending is put in lower case, so a template matches when the tail of its own
  // name is lower case: "_SznBrush" finds a name that ends in "_sznbrush".
  for (const Shared<Template>& found : Resources().LoadAll<Template>(folder)) {
    if (found->Name().ends_with(ToLower(ending))) return found;
  }
  return nullptr;
}

int Today() { return DateTime::Today().DayOfYear(); }

/// The season's name as its folders spell it.
std::string FolderOf(const Season& season) { return season.AssetName(); }

}  // namespace

void SeasonalMaterials::Describe(Schema<SeasonalMaterials>& schema) {
  schema.Field("id", &SeasonalMaterials::id);
  schema.Field("path", &SeasonalMaterials::path);
}

void Season::Describe(Schema<Season>& schema) {
  schema.Field("nameKey", &Season::nameKey);
  schema.Field("seasonalMats", &Season::seasonalMats);
  schema.Field("seasonalParticles", &Season::seasonalParticles);
  schema.Field("baseLoop", &Season::baseLoop);
}

void objsToSwitchMat::Describe(Schema<objsToSwitchMat>& schema) {
  schema.Field("SznMatID", &objsToSwitchMat::SznMatID);
  schema.Field("renderer", &objsToSwitchMat::renderer);
  schema.Field("gameEnabled", &objsToSwitchMat::gameEnabled);
  schema.Field("gameCameraOverride", &objsToSwitchMat::gameCameraOverride);
  schema.Field("camTarget", &objsToSwitchMat::camTarget);
  schema.Field("useLastCamPos", &objsToSwitchMat::useLastCamPos);
}

void objsToSwitchPS::Describe(Schema<objsToSwitchPS>& schema) {
  schema.Field("particleID", &objsToSwitchPS::particleID);
  schema.Field("ps", &objsToSwitchPS::ps);
}

void SznMeshRenderers::Describe(Schema<SznMeshRenderers>& schema) {
  schema.Field("gamePriority", &SznMeshRenderers::gamePriority);
  schema.Field("MaterialSwitches", &SznMeshRenderers::MaterialSwitches);
  schema.Field("particleSwitches", &SznMeshRenderers::particleSwitches);
}

void SznTemplateTag::Describe(Schema<SznTemplateTag>& schema) {
  schema.Field("CameraPosition", &SznTemplateTag::CameraPosition);
  schema.Field("BrushPosition", &SznTemplateTag::BrushPosition);
  schema.Field("gameCameraOverride", &SznTemplateTag::gameCameraOverride);
  schema.Field("bigBrush", &SznTemplateTag::bigBrush);
  schema.Field("replace", &SznTemplateTag::replace);
  schema.Field("season", &SznTemplateTag::season);
}

void SeasonController::Describe(Schema<SeasonController>& schema) {
  schema.Field("sznPath", &SeasonController::sznPath);
  schema.Field("audioSource", &SeasonController::audioSource);
  schema.Field("cameraSmoothingCurve", &SeasonController::cameraSmoothingCurve);
  schema.Field("cameraPlayPosition", &SeasonController::cameraPlayPosition);
  schema.Field("cameraWideShotPosition", &SeasonController::cameraWideShotPosition);
  schema.Method("SwitchSeasonAtRuntime", &SeasonController::SwitchSeasonAtRuntime);
}

// Finds the last key that is not after the day, by remembering the season before the first later
// key. With keys 1, 80 and 172, day 100 stops at 172 and gets the season of key 80, and day 80
// itself gets it too.
std::string SeasonController::getCurrentSeason(int day) const {
  // The map keeps its keys in ascending order.
  std::string found;
  const std::string* before = nullptr;
  for (const auto& [firstDay, season] : sznDates) {
    if (firstDay > day) {
      if (before) found = *before;
      break;
    }
    before = &season;
  }
  // Reached when the day lies before the first key, or when no key is later than the day. Both
  // take the season of the first key: with keys 1, 80 and 172, day 200 gets that of key 1. An
  // empty map gives an empty name.
  if (found.empty() && !sznDates.empty()) found = sznDates.begin()->second;
  return found;
}

// Names the season that the park wears when the game starts. Fall and Summer both look back to
// Spring, so the round is Winter, Spring, Fall, and Summer is never an answer. An unknown name is
// logged and gives Winter.
std::string SeasonController::getLastSeason(const std::string& name) {
  if (name == "Winter") return "Fall";
  if (name == "Fall" || name == "Summer") return "Spring";
  if (name == "Spring") return "Winter";
  Log::Error("SeasonController can't get current season, so use default season 'Winter'");
  return "Winter";
}

void SeasonController::OnEnabled() {
  using Quorrin::UI::CommandArguments;
  using Quorrin::UI::ConsoleView;
  ConsoleView::RegisterCommand("goFall", {this, [this](const CommandArguments&) { SwitchSeasonAtRuntime("Fall"); }});
  ConsoleView::RegisterCommand("goSpring",
                               {this, [this](const CommandArguments&) { SwitchSeasonAtRuntime("Spring"); }});
  ConsoleView::RegisterCommand("goWinter",
                               {this, [this](const CommandArguments&) { SwitchSeasonAtRuntime("Winter"); }});
  ConsoleView::RegisterCommand("printObjs", {this, [this](const CommandArguments&) { PrintObjs(); }});
}

void SeasonController::OnCreated() {
  // Read before DateCheck, which compares it with today; 0 stands for no stored day.
  dateLastPlayed = Preferences::GetInt(LastDayPlayedKey, 0);
  smrs = FindComponents<SznMeshRenderers>();
  DateCheck();
  sparkleFX = LoadEndingIn(ParticlesFolder, "_SwitchSparkles");
}

// A missing asset is logged and comes back as null, which the callers have to check.
Shared<Season> SeasonController::LoadSeason(const std::string& name) const {
  const Shared<Season> season = Resources().Load<Season>(sznPath + name);
  if (!season) Log::Error("The park has no season \"{}\"", name);
  return season;
}

// Decides between plain dressing and the game. With a season that begins on day 80, a stored day
// 70 and today 100 start the game, while a stored day 90 does not. Without a stored day the game
// always starts, provided both season assets load.
void SeasonController::DateCheck() {
  activateGame = false;
  const int today = Today();
  Log::Info("DAY OF YEAR:{}", today);
  const std::string current = getCurrentSeason(today);
  if (dateLastPlayed != 0) {
    activateGame = getCurrentSeason(dateLastPlayed) != current;
    if (!activateGame) {
      szn = LoadSeason(current);
      // The day is stored at once only when there is no game. Otherwise EndGame stores it, so a
      // game that is left early is offered again at the next start.
      Preferences::SetInt(LastDayPlayedKey, today);
    }
  } else {
    activateGame = true;
  }
  if (activateGame) {
    lastSzn = LoadSeason(getLastSeason(current));
    szn = LoadSeason(current);
    // A park that lacks a season's asset plays no game: it wears what it has.
    if (!lastSzn || !szn) activateGame = false;
  }
  // Start calls InitializeSeason afterwards, which destroys the objects in instantiatedTemplates
  // before it builds them again, so they do not stand there twice.
  if (!activateGame && szn) CreateObjs(*szn);
}

void SeasonController::Start() {
  Log::Info("activeGame: {}", activateGame);
  if (!activateGame) {
    if (szn) InitializeSeason();
    return;
  }
  InitializeGame();
  const Ref<CameraIntroAnimation> intro = FindComponent<CameraIntroAnimation>();
  // Back from colouring the camera stands where it was left and flies no intro, so nothing would ever start the game.
  if (!intro || intro->IsCameraPositionSet()) return OnCameraIntroFinished();
  // The game waits for the end of the flight, which must not be cut short, as both would move the
  // same camera.
  intro->Finished().AddListener({this, &SeasonController::OnCameraIntroFinished});
  intro->PreventInterruption();
}

// Adds to instantiatedTemplates, the list by which InitializeSeason later finds and destroys these
// objects.
void SeasonController::CreateObjs(const Season& season) {
  for (const Shared<Template>& original :
       Resources().LoadAll<Template>(fmt::format("{}{}", TemplatesFolder, FolderOf(season)))) {
    instantiatedTemplates.push_back(Instantiate(original));
  }
}

// Appends to objs and particles without emptying them, so callers clear both first, or entries
// would be handled twice. By priority, the groups with the lowest gamePriority come first, and
// equal ones keep the order in which they were found. That order is the route of the game.
void SeasonController::TrackSwitches(bool byPriority) {
  smrs = FindComponents<SznMeshRenderers>();
  if (byPriority) {
    std::ranges::stable_sort(smrs, {}, [](const Ref<SznMeshRenderers>& group) { return group->gamePriority; });
  }
  for (const Ref<SznMeshRenderers>& group : smrs) {
    objs.insert(objs.end(), group->MaterialSwitches.begin(), group->MaterialSwitches.end());
    particles.insert(particles.end(), group->particleSwitches.begin(), group->particleSwitches.end());
  }
}

// Needs szn to be set. It throws away the objects of the former season, puts the season's
// materials and particle colours on the scene, then builds the season's own objects.
// InitializeGame, EndGame and SwitchSeasonAtRuntime use it as well, so it must work on a scene
// that is already dressed.
void SeasonController::InitializeSeason() {
  objs.clear();
  smrs.clear();
  particles.clear();
  for (const Ref<SceneObject>& object : instantiatedTemplates) {
    if (object) Destroy(object);
  }
  instantiatedTemplates.clear();

  // Collected before CreateObjs, so the switches of the new season's own templates are not among
  // them; those templates come with their looks.
  TrackSwitches(/*byPriority=*/false);
  Log::Info("Initializing!");
  for (const objsToSwitchMat& entry : objs) SetMat(entry);
  for (const objsToSwitchPS& entry : particles) SwitchParticles(entry);

  CreateObjs(*szn);
  if (!mpr) mpr = FindComponent<Music::MusicPerRegion>();
  if (mpr) mpr->SetBaseLoop(szn->baseLoop);
}

// Turns an id into an asset path through the tables of szn: for a season asset "Fall", an entry
// with id "roof" and path "RoofRed" gives the folder followed by "Fall/RoofRed". The first entry
// with the id wins. An empty result means that the season has nothing for it, and the callers then
// leave the object as it is.
std::string SeasonController::ReturnPath(const std::string& id, SwitchType type) const {
  const auto& table = type == SwitchType::mat ? szn->seasonalMats : szn->seasonalParticles;
  const std::string_view folder = type == SwitchType::mat ? MaterialsFolder : SeasonalParticlesFolder;
  for (const SeasonalMaterials& entry : table) {
    if (entry.id == id) return fmt::format("{}{}/{}", folder, FolderOf(*szn), entry.path);
  }
  Log::Info("Got nuthin");
  return {};
}

void SeasonController::SetMat(const objsToSwitchMat& entry) {
  if (!entry.renderer) return;
  const std::string path = ReturnPath(entry.SznMatID, SwitchType::mat);
  if (path.empty()) return;
  if (const Shared<Material> material = Resources().Load<Material>(path)) entry.renderer->SetMaterial(material);
}

// Takes over just the start colour of the season's particle template, for the system and for the
// systems below it. Shape, rate and the rest stay as they are in the scene.
void SeasonController::SwitchParticles(const objsToSwitchPS& entry) {
  if (!entry.ps) return;
  const std::string path = ReturnPath(entry.particleID, SwitchType::ps);
  if (path.empty()) return;
  const Shared<Template> original = Resources().Load<Template>(path);
  if (!original) return;
  // Built without its hooks, only to be read.
  const std::unique_ptr<Scene> workshop = original->Build();
  const Ref<ParticleSystem> source =
      workshop->OwnedRoots().front()->GetComponentInChildren<ParticleSystem>(Inactive::Include);
  if (!source) return;
  entry.ps->startColor = source->startColor;
  if (entry.ps->Object()->ChildCount() == 0) return;
  for (const Ref<ParticleSystem>& system : entry.ps->Object()->GetComponentsInChildren<ParticleSystem>()) {
    system->startColor = source->startColor;
  }
}

// Sets the stage for the game: the park wears the last season, while the stops that lead to the
// current one are lined up. Needs both szn and lastSzn, which DateCheck ensures by clearing
// activateGame when either is missing.
void SeasonController::InitializeGame() {
  Log::Info("CURRENT SEASON: {}  LAST SEASON: {}", szn->nameKey, lastSzn->nameKey);
  const Shared<Season> current = szn;
  // InitializeSeason and the lookups below it read szn, so the last season stands in for it during
  // this one call.
  szn = lastSzn;
  InitializeSeason();
  szn = current;

  objs.clear();
  smrs.clear();
  particles.clear();
  // The last season's objects stay where they stand; the end of the game takes them away by their stamps.
  instantiatedTemplates.clear();
  // Collected a second time, now in playing order and with the last season's objects in the scene.
  TrackSwitches(/*byPriority=*/true);
  // Particles change to the current season right away, as szn is restored by now; materials keep
  // the last season's look until SwapNextMat reaches them.
  for (const objsToSwitchPS& entry : particles) SwitchParticles(entry);

  for (const Shared<Template>& original :
       Resources().LoadAll<Template>(fmt::format("{}{}", TemplatesFolder, FolderOf(*szn)))) {
    // The workshop scene owns the tag and its object, so the two are kept together until
    // NextGameTemplate places a copy in the park.
    GameTemplate game{original->Build(), nullptr};
    game.tag = game.workshop->OwnedRoots().front()->GetComponent<SznTemplateTag>();
    // A template without a tag has no camera or brush position and gets no stop. It still appears
    // at the end, when InitializeSeason builds all templates of the season.
    if (!game.tag) continue;
    Log::Info("WE GOTTA TAG ON {}", game.workshop->OwnedRoots().front()->Name());
    // Stamped before the template is placed in the park, because EndGame destroys tagged objects
    // whose stamp is not the current nameKey.
    game.tag->season = szn->nameKey;
    gameTemplates.push_back(std::move(game));
  }

  Log::Info("STARTING UP THE GAME!");
  if (const Shared<Template> brush = LoadEndingIn(InteractablesFolder, "_SznBrush")) sznBrush = Instantiate(brush);
  finaleFX = Resources().Load<Template>(fmt::format("{}finaleFX", ParticlesFolder));
  if (!mpr) mpr = FindComponent<Music::MusicPerRegion>();
  if (mpr) mpr->SetBaseLoop(szn->baseLoop);

  cameraController = FindComponent<CameraController>();
  // Touches belong to the game from here on. EndGame gives the camera back and lifts the blocker,
  // so a path that ends the game elsewhere would have to do the same.
  if (cameraController) cameraController->PauseTouchMovement();
  playsetCanvasController = FindComponent<UI::Playset::PlaysetCanvasController>();
  if (playsetCanvasController) playsetCanvasController->SetCameraBlocker(true);
}

void SeasonController::OnCameraIntroFinished() {
  const std::string seasonName = Localisation::Translate("Seasonal/" + szn->nameKey);
  const std::string text = Localisation::Translate(InstructionTerm, {seasonName});
  // The game starts when the dialog calls back, or at once when no dialog service exists; without
  // the second way the camera would stay blocked.
  const auto start = [this] { StartTask(PlayGame()); };
  if (const auto dialogs = ServiceContainer::GetService<IDialogService>()) {
    dialogs->ShowInfoBrush(text, {this, start});
  } else {
    start();
  }
}

// Runs the stops strictly one after another: first the materials in priority order, then the
// templates, then the finale. The positions are kept in members, not in the coroutine.
Task SeasonController::PlayGame() {
  co_await NextFrame();
  // Held only once it has begun the season's loop, which then plays on through the game while the camera roams.
  if (mpr) mpr->SetEnabled(false);
  for (; gameIdx < objs.size(); ++gameIdx) {
    const objsToSwitchMat& entry = objs[gameIdx];
    if (!entry.gameEnabled || !entry.renderer) {
      Log::Info("{}IS ASLEEP TRY AGAIN", entry.renderer ? entry.renderer->Object()->Name() : std::string("nothing "));
      co_await NextFrame();
      continue;
    }
    co_await SwapNextMat(entry);
  }
  for (; templateIdx < gameTemplates.size(); ++templateIdx) co_await NextGameTemplate(templateIdx);
  co_await EndGame();
}

// One stop of the game: fly the brush to an object, wait for a touch, and change its material
// under a cover of sparkles. The entry is taken by value because the coroutine pauses many times,
// and InitializeSeason may empty objs in between.
Task SeasonController::SwapNextMat(objsToSwitchMat entry) {
  if (audioSource) audioSource->Play("fly");
  const Ref<SceneObject> visited = entry.renderer->Object();
  if (entry.useLastCamPos) {
    // The camera stays where it is, so only the flight is awaited. The old jiggle ends by itself
    // once brushMoving is set.
    co_await MoveBrushToBounds(entry.renderer->WorldBounds());
  } else {
    nextSwitchPos = entry.camTarget;
    jiggle.Stop();
    // The flight is started without waiting, so brush and camera move together: the brush lands
    // after 0.6 seconds and jiggles while the camera travels on to 1.2.
    StartTask(MoveBrushToBounds(entry.renderer->WorldBounds()));
    co_await MoveToFrameTarget(entry.gameCameraOverride ? cameraWideShotPosition : nextSwitchPos);
  }
  co_await WaitForTouch();

  if (audioSource) audioSource->Play("startswitch");
  Ref<SceneObject> sparkle;
  if (sparkleFX && visited) {
    sparkle = Instantiate(sparkleFX, visited);
    if (const Ref<ParticleSystem> system = sparkle->GetComponentInChildren<ParticleSystem>()) {
      system->shape.SetMesh(entry.renderer->mesh);
      // The sparkles cover the thing's own shape, and keep their size however large the thing is drawn.
      const Vec3 scale = visited->GetTransform()->WorldScale();
      // The sparkles hang below the object and inherit its scale: at a scale of 4 by 2, sizes from
      // 0.8 to 2 become 0.2 to 0.5 and look as before once multiplied by 4. The lower limit avoids
      // a division by zero for an object scaled flat.
      const float across = std::max({std::abs(scale.x), std::abs(scale.y), 1e-3f});
      system->size = RandomRange(system->size.least / across, system->size.most / across);
      system->Play();
    }
  }
  co_await Seconds(0.7);
  if (audioSource) audioSource->Play("endswitch");
  // The material changes 0.7 seconds into the sparkles, which go 0.1 seconds later, so the switch
  // itself is hidden. With the last pause a touch is followed by 1.95 seconds before the next
  // stop.
  SetMat(entry);
  co_await Seconds(0.1);
  if (sparkle) Destroy(sparkle);
  co_await Seconds(1.15);
}

// One stop for a new object. Brush and camera set off together as in SwapNextMat, but to the
// places that the tag names, and the object appears 0.2 seconds after the touch.
Task SeasonController::NextGameTemplate(size_t index) {
  const Ref<SznTemplateTag> tag = gameTemplates[index].tag;
  jiggle.Stop();
  StartTask(MoveBrushToTarget(tag->BrushPosition, tag->bigBrush));
  co_await MoveToFrameTarget(tag->CameraPosition);
  co_await WaitForTouch();

  if (audioSource) audioSource->Play("startswitch");
  Ref<SceneObject> sparkle;
  if (sparkleFX && sznBrush) {
    sparkle = Instantiate(sparkleFX, sznBrush);
    if (const Ref<ParticleSystem> system = sparkle->GetComponentInChildren<ParticleSystem>()) system->Play();
  }
  co_await Seconds(0.2);
  // Removes at most one older object that is marked as replaceable. This must come before the new
  // one is placed, since that carries the same mark and could be found instead.
  if (tag->replace) {
    for (const Ref<SznTemplateTag>& placed : FindComponents<SznTemplateTag>()) {
      if (!placed->replace) continue;
      Destroy(placed->Object());
      break;
    }
  }
  // Listed so that InitializeSeason in EndGame destroys this copy before it builds the whole
  // season again.
  instantiatedTemplates.push_back(Instantiate(Original(tag->Object())));
  co_await Seconds(1.5);
  if (sparkle) Destroy(sparkle);
}

// Closes the game in a fixed order: wide shot, finale, clearing of the last season, rebuilding,
// and only then control back to the child.
Task SeasonController::EndGame() {
  co_await MoveToFrameTarget(cameraWideShotPosition);
  // The jiggle moves the brush every frame, so it is stopped before the brush is destroyed.
  jiggle.Stop();
  if (sznBrush) Destroy(sznBrush);
  Ref<SceneObject> finale;
  Ref<ParticleSystem> finaleSystem;
  if (finaleFX && cameraController) {
    finale = Instantiate(finaleFX, cameraController->Object());
    finaleSystem = finale->GetComponentInChildren<ParticleSystem>();
    if (finaleSystem) finaleSystem->Play();
  }
  if (audioSource) audioSource->Play("finish");
  for (float progress = 0; progress < kFinaleTime; progress += Time::Delta()) {
    // The stream grows evenly from 50 particles a second: after 2 of the 4 seconds it is at 550,
    // and it ends near 1050.
    if (finaleSystem) finaleSystem->rate = progress / kFinaleTime * kFinaleRateRise + kFinaleRateFrom;
    co_await NextFrame();
  }

  // The last season's objects are no longer in instantiatedTemplates, as InitializeGame emptied
  // it, so they are found by their tags. Doing this and the rebuilding before the finale stops
  // lets its particles cover the change.
  for (const Ref<SznTemplateTag>& tag : FindComponents<SznTemplateTag>()) {
    if (tag->season != szn->nameKey) Destroy(tag->Object());
  }
  InitializeSeason();
  if (finaleSystem) finaleSystem->Stop();
  co_await Seconds(2);
  if (finale) Destroy(finale);
  co_await MoveToFrameTarget(cameraPlayPosition);

  if (cameraController) {
    cameraController->ResetInputVariables();
    cameraController->ResumeTouchMoevement();
  }
  if (playsetCanvasController) {
    playsetCanvasController->SetCameraOnBlock(false);
    playsetCanvasController->SetCameraBlocker(false);
  }
  if (mpr) mpr->SetEnabled(true);
  activateGame = false;
  // Comes last, so only a game played to its end counts as played for this season.
  Preferences::SetInt(LastDayPlayedKey, Today());
}

// Ends at the first frame with a pointer on the screen; one that is already down when the wait
// begins ends it at once.
Task SeasonController::WaitForTouch() {
  while (Engine::Input::Pointers().empty()) co_await NextFrame();
}

// Without a camera controller the move is over at once, and the game goes on without it.
Task SeasonController::MoveToFrameTarget(Vec3 target) {
  if (!cameraController) co_return;
  const Ref<Transform> camera = cameraController->GetTransform();
  const Vec3 start = camera->Position();
  for (float elapsed = 0;;) {
    elapsed += Time::Delta();
    const float fraction = elapsed / kCameraMoveTime;
    if (fraction >= 1) break;
    camera->SetPosition(SlerpUnclamped(start, target, cameraSmoothingCurve.Evaluate(fraction)));
    co_await NextFrame();
  }
  // The loop leaves before it places the camera for a fraction of 1 or more, so the exact end
  // point is set here.
  camera->SetPosition(target);
}

// Flies the brush to an object in an arc and fits its size to it. The flag brushMoving is set only
// when there is a brush, and Land clears it at the end.
Task SeasonController::MoveBrushToBounds(Bounds bounds) {
  if (!sznBrush) co_return;
  brushMoving = true;
  const Ref<Transform> brush = sznBrush->GetTransform();
  const Vec3 startScale = brush->LocalScale();
  // Below a width of 3 the brush takes the width of the object, and from 3 on it is always 6: a
  // width of 2 gives 2, a width of 5 gives 6.
  const float size = bounds.Size().x < 3 ? bounds.Size().x : 6;
  const Vec3 targetScale(size);
  const Vec3 start = brush->Position();
  // A point above the middle, on the side with the lower z: a centre of (0, 4, 10) with extents of
  // (1, 4, 1) gives (0, 6, 9).
  const Vec3 target(bounds.Center().x, bounds.Center().y + bounds.Extents().y * 0.5f,
                    bounds.Center().z - bounds.Extents().z);
  for (float elapsed = 0; elapsed < kBrushToObjectTime && sznBrush;) {
    elapsed += Time::Delta();
    const float f = cameraSmoothingCurve.Evaluate(elapsed / kBrushToObjectTime);
    brush->SetLocalScale(Lerp(startScale, targetScale, f));
    // The sine is 0 at both ends and 1 halfway, so the arc adds nothing at the start and the
    // landing: f = 0.5 lifts the brush by the full 6 units.
    brush->SetPosition(Lerp(start, target, f) + Vec3(0, std::sin(std::numbers::pi_v<float> * f) * kBrushArc, 0));
    // No pause after the last step, so the flight goes straight on to the landing.
    if (elapsed < kBrushToObjectTime) co_await NextFrame();
  }
  co_await EndOfFrame();
  Land();
}

Task SeasonController::MoveBrushToTarget(Vec3 target, bool bigBrush) {
  if (!sznBrush) co_return;
  brushMoving = true;
  const Ref<Transform> brush = sznBrush->GetTransform();
  const Vec3 start = brush->Position();
  // The brush is checked again after each frame, as it may have been destroyed while the coroutine
  // waited.
  for (float elapsed = 0; elapsed < kBrushToPointTime && sznBrush;) {
    elapsed += Time::Delta();
    const float f = cameraSmoothingCurve.Evaluate(elapsed / kBrushToPointTime);
    brush->SetPosition(Lerp(start, target, f) + Vec3(0, std::sin(std::numbers::pi_v<float> * f) * kBrushArc, 0));
    if (elapsed < kBrushToPointTime) co_await NextFrame();
  }
  co_await EndOfFrame();
  Land();
}

void SeasonController::Land() {
  // Cleared before the jiggle starts, because BrushJiggler returns at once while the flag is set.
  brushMoving = false;
  if (sznBrush) jiggle = StartTask(BrushJiggler());
}

// Lets the waiting brush circle around its landing point until the next flight sets brushMoving or
// the brush is gone. The goal goes round in about 2.1 seconds, at 3 radians a second.
Task SeasonController::BrushJiggler() {
  if (brushMoving || !sznBrush) co_return;
  const Ref<Transform> brush = sznBrush->GetTransform();
  const Vec3 centre = brush->Position();
  const float radius = brush->LocalScale().x + 1;
  for (float angle = 0; !brushMoving && sznBrush;) {
    angle += kJiggleSpeed * Time::Delta();
    const Vec3 goal = centre + Vec3(std::sin(angle) * radius, std::cos(angle) * radius, 0);
    // Each frame closes only a small part of the gap, 1/60 of it at 60 frames a second, so the
    // brush trails the goal and draws a circle of about a third of the radius: for a scale of 2
    // the radius is 3 and the brush strays about 1 unit.
    brush->SetPosition(Lerp(brush->Position(), goal, Time::Delta()));
    co_await NextFrame();
  }
}

// Changes the season at once, without a game and without touching the stored day. An unknown name
// leaves the park as it is.
void SeasonController::SwitchSeasonAtRuntime(const std::string& season) {
  const Shared<Season> loaded = LoadSeason(season);
  if (!loaded) return;
  szn = loaded;
  InitializeSeason();
}

void SeasonController::PrintObjs() const {
  std::string lines;
  for (const objsToSwitchMat& entry : objs) {
    if (entry.renderer) lines += fmt::format("{}: {}\n", entry.renderer->Object()->Name(), entry.SznMatID);
  }
  Log::Info("{}", lines);
}

}  // namespace Vantel::Playset
