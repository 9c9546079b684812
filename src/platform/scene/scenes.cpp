/*
 * Holds the loaded scenes and carries out requests to load more. Load and LoadInBackground only
 * put a request in a queue and return its outcome; RunRequestedLoads later takes the requests in
 * order and hands each to Run. Run clears the old scenes if the mode asks for it, builds the new
 * one, refreshes its objects and raises the events. The queue, the scenes and the events share one
 * Stage, whose first loaded scene is the active one.
 */
#include "platform/scene/scenes.h"

#include <list>

#include "platform/base/strings.h"
#include "platform/base/time.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"

inline namespace Engine {
namespace {

struct Request {
  std::string name;
  LoadMode mode;
  Future<Shared<SceneFile>> file;
  Future<bool> outcome;
};

struct Stage {
  // A nameless scene is there from the start, so that Active has something to return before the
  // first load.
  Stage() { loaded.emplace_back("", true); }

  // A list keeps its scenes at fixed addresses, which matters because root objects point to their
  // scene.
  std::list<Scene> loaded;  // the active one first
  Scene persistent{"(Persistent)", true};
  std::deque<Request> requests;
  Event<const std::string&> onUnloaded, onLoaded;
  Event<const std::string&, const std::string&> onActiveChanged;
  double loadedAt = 0;  // game time
};

Stage& TheStage() {
  static Stage stage;
  return stage;
}

std::string PathOf(std::string_view name) { return fmt::format("Scenes/{}", name); }

Future<bool> Enqueue(std::string name, LoadMode mode, Future<Shared<SceneFile>> file) {
  // The caller's future and the one in the queue share their state, so completing the request's
  // outcome reaches the caller.
  return TheStage().requests.emplace_back(std::move(name), mode, std::move(file)).outcome;
}

/// Goes on until nothing is left, since a destroy hook may make new objects.
void DestroyRoots(bool persistentToo) {
  for (bool any = true; std::exchange(any, false); Lifecycle::DestroyDoomed()) {
    for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
      // Skipped before `any` is set; counting a root that stays would keep the outer loop running
      // forever.
      if (!persistentToo && &root->GetScene() == &Scenes::Persistent()) continue;
      Destroy(root);
      any = true;
    }
  }
}

bool Run(const Request& request, const Delegate<>& betweenScenes) {
  const Shared<SceneFile> file = request.file.Get();
  // Checked before anything is destroyed, so a missing file leaves the current scenes as they
  // were.
  if (!file) {
    Log::Error("The scene \"{}\" cannot be loaded: its file is missing or damaged", request.name);
    return false;
  }

  Stage& stage = TheStage();
  const std::string previous = Scenes::Active().Name();
  std::list<Scene> unloaded;
  if (request.mode == LoadMode::Single) {
    DestroyRoots(/*persistentToo=*/false);
    // The old scenes are set aside rather than dropped, because their names are still needed for
    // the unload events.
    unloaded.swap(stage.loaded);
  }
  // After a Single load the list was emptied, so this becomes the active scene. In another mode it
  // goes to the back and the active scene stays.
  Scene& scene = stage.loaded.emplace_back(request.name, true);
  for (const Scene& old : unloaded) {
    // The nameless first scene goes without an event.
    if (!old.Name().empty()) stage.onUnloaded.Raise(old.Name());
  }
  if (request.mode == LoadMode::Single) {
    betweenScenes();
    stage.loadedAt = Time::Now();
  }

  bool built = true;
  try {
    // The objects are built in a scene of their own and moved over when complete. If building
    // throws, none of them arrive: the new scene stays loaded but empty, and Loaded is not raised.
    scene.TakeRootsOf(*file->Build());
  } catch (const std::exception& error) {
    Log::Error("The scene \"{}\" cannot be built: {}", request.name, error.what());
    built = false;
  }
  // By now every root is in its final scene, so hooks that run here can find the others.
  if (built) Lifecycle::Refresh(scene.Roots());
  if (request.mode == LoadMode::Single) stage.onActiveChanged.Raise(previous, request.name);
  if (built) stage.onLoaded.Raise(request.name);
  return built;
}

}  // namespace

std::vector<Ref<SceneObject>> Scene::Roots() const {
  // The result is a separate list, so a caller can add or remove roots while going through it.
  std::vector<Ref<SceneObject>> all;
  for (const auto& root : roots) all.push_back(root.get());
  return all;
}

SceneObject& Scene::Add(std::unique_ptr<SceneObject> root) {
  // GetScene and Siblings rely on this pointer. The root must have no parent, which Detach sees
  // to.
  root->scene = this;
  return *roots.emplace_back(std::move(root));
}

void Scene::TakeRootsOf(Scene& other) {
  // The other scene's list is emptied before the first root moves, and the roots keep their order.
  for (auto& root : std::exchange(other.roots, {})) Add(std::move(root));
}

std::vector<std::string> Scenes::Names() {
  std::vector<std::string> names;
  if (const auto file = Resources().Load<TextAsset>("Scenes/SceneList.json")) {
    const Json list = *Json::Parse(file->text);
    for (const Json& name : list.AsList()) names.push_back(name.AsText());
  }
  return names;
}

Scene& Scenes::Active() { return TheStage().loaded.front(); }
Scene& Scenes::Persistent() { return TheStage().persistent; }

std::vector<Ref<SceneObject>> Scenes::AllRoots() {
  std::vector<Ref<SceneObject>> all;
  for (const Scene& scene : TheStage().loaded) std::ranges::move(scene.Roots(), back_inserter(all));
  std::ranges::move(Persistent().Roots(), back_inserter(all));
  return all;
}

Future<bool> Scenes::Load(std::string_view name, LoadMode mode) {
  // The file is read at once, but the scene changes only when RunRequestedLoads gets to the
  // request.
  return Load(Resources().Load<SceneFile>(PathOf(name)), std::string(name), mode);
}

Future<bool> Scenes::LoadInBackground(std::string_view name, LoadMode mode) {
  return Enqueue(std::string(name), mode, Resources().LoadAsync<SceneFile>(PathOf(name)));
}

Future<bool> Scenes::Load(Shared<SceneFile> file, std::string name, LoadMode mode) {
  const Future<Shared<SceneFile>> ready;
  // A future that is complete from the start lets a ready file take the same queue as one still
  // loading.
  ready.Complete(std::move(file));
  return Enqueue(std::move(name), mode, ready);
}

Event<const std::string&>& Scenes::Unloaded() { return TheStage().onUnloaded; }
Event<const std::string&, const std::string&>& Scenes::ActiveChanged() { return TheStage().onActiveChanged; }
Event<const std::string&>& Scenes::Loaded() { return TheStage().onLoaded; }
double Scenes::SinceLoaded() { return Time::Now() - TheStage().loadedAt; }

void Scenes::RunRequestedLoads(const Delegate<>& betweenScenes) {
  std::deque<Request>& requests = TheStage().requests;
  // What a loading scene asks for waits for the next frame.
  for (size_t left = requests.size(); left > 0 && requests.front().file.IsDone(); --left) {
    // Taken out of the queue before it runs, since hooks and events inside Run may add requests.
    // The outcome is completed last, when the scene is in place or has failed. A front request
    // whose file is not ready holds back those behind it.
    const Request request = std::move(requests.front());
    requests.pop_front();
    request.outcome.Complete(Run(request, betweenScenes));
  }
}

void Scenes::DestroyEverything() {
  DestroyRoots(/*persistentToo=*/true);
  // Cleared last, so that loads requested by destroy hooks are dropped as well.
  TheStage().requests.clear();
}

Ref<SceneObject> FindObject(std::string_view name) {
  const std::string ending = fmt::format("/{}", name);
  for (const Ref<Transform>& transform : FindComponents<Transform>()) {
    const Ref<SceneObject> object = transform->Object();
    // The leading slashes make only whole names match: "Hand" finds "Body/Hand" but not
    // "Body/LeftHand". The test of the object's own name comes first to avoid building most paths.
    if (name.ends_with(object->Name()) && ("/" + object->Path()).ends_with(ending)) return object;
  }
  return nullptr;
}

std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag) {
  std::vector<Ref<SceneObject>> found;
  // Every object is given a transform when it is made, so going through the transforms reaches
  // objects without other components too.
  for (const Ref<Transform>& transform : FindComponents<Transform>()) {
    if (transform->Object()->Tag() == tag) found.push_back(transform->Object());
  }
  return found;
}

}  // namespace Engine
