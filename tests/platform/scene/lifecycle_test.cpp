/*
 * Pins down when components, tasks, timed calls, events and scene loads run relative to one
 * another. Small components, coroutines and listeners append a line to one shared list as they
 * run; a test arranges a situation, lets frames pass and compares the list with the exact sequence
 * expected. Taking the list also empties it, so setup noise is dropped by taking it once before
 * the part that matters. Destruction and scene changes are only requested by a call and take
 * effect at the end of a frame, which is why most checks come after one.
 */
#include "platform/animation/tweens.h"
#include "platform/input/input.h"
#include "platform/net/web_request.h"
#include "platform/runtime/application.h"
#include "platform/scene/schema.h"
#include "platform/scene/template.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Lives outside the fixture so that hooks, coroutines and assets can reach it without a test at
// hand, including hooks that run while the runtime is torn down.
std::vector<std::string> calls;

std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

/// Notes its hooks, and throws from the one named.
struct Probe : Component {
  static void Describe(Schema<Probe>& schema) {
    schema.Field("throwsIn", &Probe::throwsIn);
    schema.Field("other", &Probe::other);
    schema.Method("Ring", &Probe::Ring);
  }

  // Writes the line before throwing, so a hook that fails still appears in the sequence.
  void Note(const std::string& hook) {
    calls.push_back(Object()->Name() + " " + hook);
    if (hook == throwsIn) throw std::runtime_error("thrown in " + hook);
  }
  void Ring() { Note("ring"); }
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisabled() override { Note("disabled"); }
  // Follows the reference while the hook runs, so a scene being unloaded has to keep its objects
  // reachable until the last of these hooks is done.
  void OnDestroyed() override { Note(other ? "destroyed beside " + other->Object()->Name() : "destroyed"); }

  std::string throwsIn;
  Ref<Probe> other;
};

struct EarlyProbe final : Probe {
  // The lower number puts its hooks ahead of those of a plain Probe, wherever the object stands in
  // the file.
  static void Describe(Schema<EarlyProbe>& schema) { schema.Priority(-1); }
};

struct Worker final : Component {
  static void Describe(Schema<Worker>& schema) { schema.Method("Ring", &Worker::Ring); }
  void Ring() { calls.push_back("ring"); }
};

/// Switches two others on its first update, before they have theirs.
struct Switcher final : Component {
  static void Describe(Schema<Switcher>& schema) {
    schema.Priority(-1);
    schema.Field("wakes", &Switcher::wakes);
    schema.Field("stops", &Switcher::stops);
  }
  // Acts once only, so later frames show the others undisturbed. Both references must be set
  // before the first update, since they are used unchecked.
  void Update() override {
    if (std::exchange(done, true)) return;
    wakes->SetEnabled(true);
    stops->SetEnabled(false);
  }
  Ref<Probe> wakes, stops;
  bool done = false;
};

/// Notes the hooks that a `Probe` leaves out.
struct FullProbe final : Probe {
  // Empty but needed: otherwise the name would resolve to the one in Probe, which takes a
  // different schema type. Ring can still be invoked by name on a FullProbe, so what the base
  // describes holds here too.
  static void Describe(Schema<FullProbe>& schema) {}

  void FixedUpdate() override { Note("fixed"); }
  void LateUpdate() override { Note("late"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "no focus"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Note("quit"); }
};

/// An asset that notes, as it is decoded, how many others of its kind are still in memory.
struct Heavy {
  static constexpr std::array kExtensions{".heavy"};
  static Result<Shared<Heavy>> Decode(const AssetFile& file) {
    // The count is taken before the new object is made, so it tells how many were alive already.
    calls.push_back(fmt::format("{} decoded beside {}", file.path, alive));
    return std::make_shared<Heavy>();
  }

  Heavy() { ++alive; }
  ~Heavy() { --alive; }
  static inline int alive = 0;
};

struct HeavyHolder final : Component {
  static void Describe(Schema<HeavyHolder>& schema) { schema.Field("heavy", &HeavyHolder::heavy); }
  // Shares ownership, so the asset stays in memory at least as long as this component holds it.
  Shared<Heavy> heavy;
};

// The name is taken by value because the coroutine keeps its own copy across the wait; a reference
// could outlive the caller's string.
Task NoteAfter(TaskPhase phase, std::string name) {
  co_await Wait(phase);
  calls.push_back(name);
}

// Notes first and waits afterwards, so the first line appears as soon as the task starts. With 0
// frames it ends without waiting at all.
Task Count(std::string name, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    calls.push_back(name + std::to_string(frame));
    co_await NextFrame();
  }
}

class LifecycleTest : public EngineTest {
 protected:
  // The types have to be known before a scene text names them.
  LifecycleTest() { Types().Add<Probe, EarlyProbe, FullProbe, Worker, HeavyHolder, Switcher>(); }

  static Ref<Worker> MakeWorker() { return SceneObject::Create("Worker")->AddComponent<Worker>(); }
};

TEST_F(LifecycleTest, HooksRunInFileOrderUnderPriorityAndWaitForActivation) {
  const auto root = Make(R"({"name": "a", "Probe": {}, "children": [
      {"name": "asleep", "active": false, "Probe": {}},
      {"name": "off", "Probe": {"enabled": false}},
      {"name": "early", "EarlyProbe": {}}]})");
  // Priority goes before file order, even ahead of the parent. An inactive object gets no hook
  // yet, while a disabled component is created but not enabled.
  EXPECT_THAT(TakeCalls(), ElementsAre("early created", "early enabled", "a created", "a enabled", "off created"));
  Frames();
  EXPECT_THAT(TakeCalls(), ElementsAre("early start", "a start", "early update", "a update"));

  root->SetActive(false);
  // Its parent is still off, so this must not wake it; its hooks come when the root is switched on
  // again.
  root->FindChild("asleep")->SetActive(true);
  Frames();
  EXPECT_THAT(TakeCalls(), ElementsAre("early disabled", "a disabled"));

  Destroy(root->FindChild("early"));
  Frames();
  root->SetActive(true);
  Frames();
  // Destroyed while inactive, the early one gets no second disabled. The root is enabled anew but
  // neither created nor started again, whereas the sleeper goes through everything for the first
  // time.
  EXPECT_THAT(TakeCalls(), ElementsAre("early destroyed", "a enabled", "asleep created", "asleep enabled",
                                       "asleep start", "a update", "asleep update"));
}

TEST_F(LifecycleTest, WhatIsDestroyedInItsFirstFrameNeverStartsAndSearchesPassItOver) {
  const auto root = Make(R"({"name": "made twice", "tag": "seasonal", "Probe": {},
                             "children": [{"name": "inner", "Probe": {}}]})");
  const auto later = Make(R"({"name": "goes later", "tag": "seasonal", "Probe": {}})");
  const auto again = Make(R"({"name": "made twice", "tag": "seasonal", "Probe": {}})");
  // The whole tree counts as being destroyed at once, though its hooks wait for the end of the
  // frame. The object with a delay of 1 is still found until its time comes.
  Destroy(root);
  Destroy(later, 1);
  TakeCalls();

  EXPECT_TRUE(root->IsBeingDestroyed() && root->FindChild("inner")->IsBeingDestroyed());
  EXPECT_FALSE(later->IsBeingDestroyed());
  EXPECT_EQ(FindObject("made twice"), again);
  EXPECT_EQ(FindObject("inner"), nullptr);
  EXPECT_THAT(FindObjectsWithTag("seasonal"), ElementsAre(later, again));
  EXPECT_EQ(FindComponent<Probe>(), later->GetComponent<Probe>());
  EXPECT_EQ(FindComponents<Probe>(Inactive::Include).size(), 2u);

  Frames();
  // Both doomed probes are disabled before either is destroyed, and neither gets a start or an
  // update.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("goes later start", "made twice start", "goes later update", "made twice update",
                          "made twice disabled", "inner disabled", "made twice destroyed", "inner destroyed"));
  EXPECT_FALSE(root);
}

TEST_F(LifecycleTest, WhatAnUpdateSwitchesOnUpdatesFromTheNextFrameAndWhatItSwitchesOffAtOnce) {
  const auto root = Make(R"({"name": "root", "children": [
      {"name": "woken", "Probe": {}}, {"name": "stopped", "Probe": {}}]})");
  const Ref<Probe> woken = root->FindChild("woken")->GetComponent<Probe>();
  const Ref<Probe> stopped = root->FindChild("stopped")->GetComponent<Probe>();
  // Gets the starts out of the way, so that what follows contains only the effects of switching.
  Frames();
  woken->SetEnabled(false);
  const auto switcher = root->AddComponent<Switcher>();
  switcher->wakes = woken;
  switcher->stops = stopped;
  TakeCalls();
  Frames();
  EXPECT_THAT(TakeCalls(), ElementsAre("woken enabled", "stopped disabled"));
  Frames();
  EXPECT_THAT(TakeCalls(), ElementsAre("woken update"));
}

TEST_F(LifecycleTest, AFrameKeepsItsOrder) {
  AddResource("Scenes/Next.scene", R"([{"name": "next", "Probe": {}}])");
  const auto probe = Make(R"({"name": "a", "FullProbe": {}})")->GetComponent<Probe>();
  // From here on things are requested in the reverse of the order expected below, so the sequence
  // cannot come from the order of the requests.
  Scenes::Load("Next");
  Destroy(probe);
  probe->StartTask(NoteAfter(TaskPhase::EndOfFrame, "end of frame"));
  Tweens::Value(probe->Object(), 0, 1, 1, [](float) { calls.push_back("tween"); });
  probe->StartTask(NoteAfter(TaskPhase::Update, "next frame"));
  probe->Invoke("Ring", 0);
  probe->StartTask(NoteAfter(TaskPhase::FixedStep, "fixed step"));
  TakeCalls();
  // Two and a half fixed steps of time make two steps and leave half a step over. The task that
  // waits for a fixed step resumes after the first, before the second. The destroyed component
  // lives through the frame, and the next scene is built last.
  runtime->Step(2.5 * Time::kFixedDelta, Runtime::Drawing::Skip);
  EXPECT_THAT(TakeCalls(),
              ElementsAre("a start", "a fixed", "fixed step", "a fixed", "a update", "a ring", "next frame", "tween",
                          "a late", "end of frame", "a disabled", "a destroyed", "next created", "next enabled"));
}

TEST_F(LifecycleTest, LosingTheFocusLiftsFingersAndPauseAndQuitSaveThePreferences) {
  // Looks into the file itself, not at the value in memory, and counts an unreadable file as not
  // saved.
  const auto isSaved = [&](std::string_view key) {
    const Result<std::string> text = Files::ReadText(options.profile / "Preferences.json");
    return text && text->find(key) != text->npos;
  };
  Make(R"({"name": "a", "FullProbe": {}})")->KeepAcrossScenes();
  Input::Feed::PressFinger(0, {});
  Frames();
  TakeCalls();

  Preferences::SetInt("beforePause", 1);
  Application::SetFocus(false);
  Application::SetPaused(true);
  // No frame has passed since the value was set, so pausing has to write the file at once.
  EXPECT_TRUE(isSaved("beforePause"));
  Application::SetPaused(false);
  EXPECT_THAT(TakeCalls(), ElementsAre("a no focus", "a pause", "a resume"));
  Frames();
  EXPECT_THAT(Input::Touches(), ElementsAre(testing::Field(&Finger::phase, FingerPhase::Canceled)));

  TakeCalls();
  // Set by a listener during quitting, this value reaches the file only if saving comes after the
  // listeners.
  Application::Quitting().Add([] { Preferences::SetInt("whileQuitting", 1); });
  runtime.reset();
  EXPECT_THAT(TakeCalls(), ElementsAre("a quit", "a disabled", "a destroyed"));
  EXPECT_TRUE(isSaved("whileQuitting"));
}

TEST_F(LifecycleTest, AnExceptionEndsOnlyItsOwnHook) {
  Make(R"({"name": "a", "Probe": {"throwsIn": "start"}, "children": [{"name": "b", "Probe": {}}]})");
  TakeCalls();
  Frames();
  // The failed start stops neither the child's start nor the component's own update in the same
  // frame.
  EXPECT_THAT(TakeCalls(), ElementsAre("a start", "b start", "a update", "b update"));
  EXPECT_THAT(TakeErrors(), ElementsAre("thrown in start"));
}

TEST_F(LifecycleTest, HandlesAndListenersOutliveTheirTarget) {
  const Ref<Worker> worker = MakeWorker();
  Event<> event;
  event.Add({worker, &Worker::Ring});
  event.Add({worker, &Worker::Ring});
  // One removal undoes both equal additions, so the single ring below comes from the lambda.
  event.Remove({worker, &Worker::Ring});
  // The lambda holds a bare pointer, so it is the handle given with it that must keep the event
  // from calling it once the worker is gone.
  event.Add({worker, [raw = worker.Get()] { raw->Ring(); }});

  Destroy(worker);
  event.Raise();
  EXPECT_THAT(TakeCalls(), ElementsAre("ring")) << "Destruction waits for the end of the frame.";
  Frames();
  event.Raise();
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_FALSE(worker);
  EXPECT_EQ(worker, nullptr);
  EXPECT_THROW(worker->Ring(), std::logic_error);
}

TEST_F(LifecycleTest, TasksNestAndEndWithDeactivationButNotWithDisabling) {
  const Ref<Worker> worker = MakeWorker();
  const TaskHandle task = worker->StartTask([]() -> Task {
    co_await Count("none", 0);
    co_await Count("a", 1);
    co_await Count("b", 9);
  }());
  // The empty count passes without a wait, and the task runs up to its first wait within
  // StartTask, before any frame.
  EXPECT_THAT(TakeCalls(), ElementsAre("a0"));
  worker->SetEnabled(false);
  Frames(2);
  worker->Object()->SetActive(false);
  // Switching the object back on does not revive the task: b0 and b1 came from the two frames
  // while the component was merely disabled.
  worker->Object()->SetActive(true);
  Frames(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("b0", "b1"));
  EXPECT_FALSE(task.IsRunning());
}

TEST_F(LifecycleTest, ATaskThatStopsItselfRunsOnToItsNextWait) {
  const Ref<Worker> worker = MakeWorker();
  // Handle and text are parameters rather than captures, because the lambda object is gone after
  // this statement while the coroutine still runs.
  worker->StartTask([](Ref<Worker> self, std::string local) -> Task {
    co_await NextFrame();
    // The task is stopped while it is running, so its frame, which holds the text, must survive
    // until the next wait. Count therefore still notes its first line and never its second.
    self->Object()->SetActive(false);
    co_await Count(local, 3);
  }(worker, "a text long enough to live on the heap "));
  Frames(4);
  EXPECT_THAT(TakeCalls(), ElementsAre("a text long enough to live on the heap 0"));
}

TEST_F(LifecycleTest, WhatBackgroundWorkThrowsComesOutOfTheAwaitAndEndsThatTask) {
  MakeWorker()->StartTask([]() -> Task {
    const auto sum = RunInBackground([] { return 2 + 3; });
    calls.push_back(std::to_string(co_await sum));
    const auto failing = RunInBackground([]() -> int { throw std::runtime_error("no luck"); });
    // The exception surfaces here on the awaiting side, ends the task before the next line and is
    // reported as an error.
    co_await failing;
    calls.push_back("not reached");
  }());
  Frames(3);
  EXPECT_THAT(TakeCalls(), ElementsAre("5"));
  EXPECT_THAT(TakeErrors(), ElementsAre("no luck"));
}

TEST_F(LifecycleTest, StoppedGameTimeHoldsGameWaitsAndTimedCallsOnly) {
  const Ref<Worker> worker = MakeWorker();
  const TaskHandle game = worker->StartTask([]() -> Task { co_await Seconds(0.5); }());
  const TaskHandle real = worker->StartTask([]() -> Task { co_await RealSeconds(0.5); }());
  worker->Invoke("Ring", 0.5);
  Time::SetScale(0);
  Pass(1);
  EXPECT_FALSE(real.IsRunning());
  Time::SetScale(1);
  // Thirty frames make the half second, so 29 must leave both pending. The second that passed at
  // scale 0 counted for neither of them.
  Frames(29);
  EXPECT_TRUE(game.IsRunning() && worker->IsInvoking("Ring"));
  Frames();
  EXPECT_FALSE(game.IsRunning() || worker->IsInvoking());
}

TEST_F(LifecycleTest, TimedCallsRepeatOnInactiveObjectsAndDieWithTheirComponent) {
  const Ref<Worker> worker = MakeWorker();
  worker->Object()->SetActive(false);
  worker->InvokeRepeating("Ring", 0, 1);
  // Even a delay of 0 waits for a frame. Afterwards the call comes at 0, 1 and 2 s, which makes
  // three within 2.5 s.
  EXPECT_THAT(calls, IsEmpty());
  Pass(2.5);
  Destroy(worker);
  Pass(2);
  EXPECT_EQ(calls.size(), 3);
  // An unknown name fails at the call itself, not when the time is up.
  EXPECT_THROW(MakeWorker()->Invoke("Rung", 1), std::logic_error);
}

TEST_F(LifecycleTest, ASceneUnloadsInTheMiddleOfItsTasksAndRequestsBeforeTheNextIsCreated) {
  AddResource("Scenes/First.scene", R"([{"name": "a", "Probe": {"other": "b"}}, {"name": "kept", "Worker": {}},
                                         {"name": "b", "Probe": {"other": "a"}}])");
  AddResource("Scenes/Second.scene", R"([{"name": "c", "Probe": {}}])");
  Scenes::Unloaded().Add([](const std::string& name) { calls.push_back(name + " unloaded"); });
  Scenes::Load("First");
  Frames();
  FindObject("kept")->KeepAcrossScenes();
  // Almost always has background work under way, so the unload has to end a task whose result may
  // still be on its way.
  const TaskHandle task = FindComponent<Probe>()->StartTask([]() -> Task {
    for (;;) {
      const auto work = RunInBackground([] { return std::string(100, 'x'); });
      co_await work;
    }
  }());

  LoopbackServer server;
  // Keeps the request pending while its scene goes away. Once the server resumes, the line that
  // marks an answer must still not appear.
  server.On("/slow", {.body = "0123456789", .mishap = Mishap::StallHalfway});
  FindComponent<Probe>()->StartTask([](std::string address) -> Task {
    const WebRequest request = WebRequest::Get(address);
    co_await request;
    calls.push_back("answered");
  }(server.Address("/slow")));

  const Future<bool> load = Scenes::LoadInBackground("Second");
  TakeCalls();
  Frames();
  // Both probes are disabled, then both destroyed while each can still reach the other, and only
  // then is the unload announced and the new scene created.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("a start", "b start", "a update", "b update", "a disabled", "b disabled",
                          "a destroyed beside b", "b destroyed beside a", "First unloaded", "c created", "c enabled"));
  EXPECT_TRUE(load.Get());
  EXPECT_FALSE(task.IsRunning());
  EXPECT_TRUE(FindObject("kept"));

  EXPECT_EQ(server.Requests().size(), 1);
  server.Resume();
  // A scene that does not exist leaves the current one active and running; the failure shows in
  // the future and in the error log.
  const Future<bool> missing = Scenes::Load("Third");
  Frames();
  EXPECT_THAT(TakeCalls(), ElementsAre("c start", "c update"));
  EXPECT_FALSE(missing.Get());
  EXPECT_EQ(Scenes::Active().Name(), "Second");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Third")));
}

TEST_F(LifecycleTest, TheOldScenesAssetsAreFreedBeforeTheNextIsBuilt) {
  for (const char* name : {"First", "Second"}) {
    AddResource(fmt::format("Heavy/{}.heavy", name), "");
    // The doubled braces come out as single ones, so the heavy field names its asset by path
    // without the extension.
    AddResource(fmt::format("Scenes/{}.scene", name),
                fmt::format(R"([{{"name": "a", "HeavyHolder": {{"heavy": "Heavy/{}"}}}}])", name));
  }
  AddResource("Scenes/Broken.scene", R"([{"name": "b", "Probe": {"no such field": 1}}])");
  std::vector<std::string> changes;
  Scenes::ActiveChanged().Add({this, [&](const std::string&, const std::string& to) { changes.push_back(to); }});

  Scenes::Load("First");
  Frames();
  Scenes::LoadInBackground("Second");
  Frames(2);
  // Zero both times means that the first scene's asset was released before the second was decoded,
  // even with a background load. The paths arrive in lower case.
  EXPECT_THAT(TakeCalls(), ElementsAre("heavy/first.heavy decoded beside 0", "heavy/second.heavy decoded beside 0"));

  // A scene that does not fit its schemas is found out only once the old one has gone, and leaves an empty scene.
  const Future<bool> broken = Scenes::Load("Broken");
  Frames();
  EXPECT_FALSE(broken.Get());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken")));
  EXPECT_FALSE(FindObject("a"));
  EXPECT_EQ(Heavy::alive, 0);
  // The change to the broken scene is announced as well, although its load reports failure.
  EXPECT_THAT(changes, ElementsAre("First", "Second", "Broken"));
}

}  // namespace

TEST_F(LifecycleTest, TheTimeSinceALoadCountsGameTimeFromTheLastSingleLoadThatWasBuilt) {
  AddResource("Scenes/First.scene", R"([{"name": "a"}])");
  AddResource("Scenes/Extra.scene", R"([{"name": "b"}])");
  Scenes::Load("First");
  Frames();
  EXPECT_DOUBLE_EQ(Scenes::SinceLoaded(), 0);
  Pass(1);
  EXPECT_NEAR(Scenes::SinceLoaded(), 1, 1e-9);

  // Neither an additive load nor a failed one restarts the count. This frame adds its own time,
  // and the three at scale 0 add nothing.
  Scenes::Load("Extra", LoadMode::Additive);
  Scenes::Load("Missing");
  Frames();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing")));
  Time::SetScale(0);
  Frames(3);
  Time::SetScale(1);
  EXPECT_NEAR(Scenes::SinceLoaded(), 1 + Runtime::kFrameTime, 1e-9);

  Scenes::Load("First");
  Frames();
  EXPECT_DOUBLE_EQ(Scenes::SinceLoaded(), 0);
}

TEST_F(LifecycleTest, EveryObjectKeepsANumberOfItsOwnAndLaterOnesHaveLargerNumbers) {
  const Ref<SceneObject> parent = Make(R"({"name": "a", "children": [{"name": "b"}]})");
  const Ref<SceneObject> child = parent->Child(0);
  const std::uint64_t parentId = parent->Id(), childId = child->Id();
  const Ref<SceneObject> copy = Instantiate(parent);
  const Ref<SceneObject> made = SceneObject::Create("c");
  // Both numbers of the copy lie above both of the original. The order within one tree is left
  // open; there they only have to differ.
  EXPECT_LT(std::max(parentId, childId), std::min(copy->Id(), copy->Child(0)->Id()));
  EXPECT_NE(copy->Id(), copy->Child(0)->Id());
  EXPECT_LT(std::max(copy->Id(), copy->Child(0)->Id()), made->Id());

  // Moving an object out of its parent or keeping it across scenes must not give it a new number.
  child->SetParent(nullptr);
  parent->KeepAcrossScenes();
  Frames();
  EXPECT_EQ(parent->Id(), parentId);
  EXPECT_EQ(child->Id(), childId);
}
