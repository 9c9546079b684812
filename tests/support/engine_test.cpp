/*
 * Runs an engine inside a fresh scratch folder and moves it on frame by frame at the test's
 * command. The constructor fills the options and starts collecting log lines, SetUp starts the
 * runtime from those options, and TearDown stops it and checks that no error is left. Input
 * helpers feed one finger and run frames in between, so that each step of a gesture falls in a
 * frame of its own.
 */
#include "support/engine_test.h"

#include "platform/assets/asset_source.h"
#include "platform/canvas/text.h"
#include "platform/input/input.h"
#include "platform/runtime/application.h"
#include "platform/scene/template.h"

namespace {

std::filesystem::path MakeScratchFolder() {
  // mkdtemp replaces the X's in place, so this has to be a writable string, which then holds the
  // real path.
  std::string pattern = std::filesystem::temp_directory_path() / "vantel-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
  return pattern;
}

}  // namespace

EngineTest::EngineTest() : scratch(MakeScratchFolder()) {
  options.profile = scratch / "profile";
  options.dataFolders = {Application::ProgramFolder() / "data", Application::ProgramFolder() / "test-data"};
  options.windowSize = {1920, 1080};
  options.stepped = true;
  Log::AddListener({this, [this](LogKind kind, const std::string& line) {
                      logged.push_back(line);
                      if (kind != LogKind::Info && kind != LogKind::Warning) errors.push_back(line);
                    }});
}

EngineTest::~EngineTest() {
  std::error_code ignored;
  // With an error code the removal reports failure instead of throwing out of a destructor.
  remove_all(scratch, ignored);
}

// Starting here and not in the constructor lets the constructors of subclasses change the options
// first.
void EngineTest::SetUp() { runtime = *Runtime::Start(options); }

void EngineTest::TearDown() {
  // Stopping the engine before the check makes errors logged during shutdown count too.
  runtime.reset();
  EXPECT_THAT(errors, testing::IsEmpty()) << "These errors were logged and not expected.";
}

void EngineTest::Frames(int count) {
  while (count-- > 0) runtime->Step(Runtime::kFrameTime, Runtime::Drawing::Skip);
}

void EngineTest::Pass(double seconds) { Frames(static_cast<int>(std::lround(seconds / Runtime::kFrameTime))); }

bool EngineTest::PassUntil(const std::function<bool()>& condition, double seconds) {
  for (const double end = Time::RealNow() + seconds; Time::RealNow() < end; Frames()) {
    if (condition()) return true;
  }
  // One more look, because the last frame may have fulfilled the condition just as the time ran
  // out.
  return condition();
}

void EngineTest::DrawFrame() { runtime->Step(); }

void EngineTest::Tap(Vec2 point) { Drag(point, point, 1); }

// A drag takes frames + 3 frames, 15 by default: one for the press, one for each move and two
// after the lift. The last move has the fraction 1, so the finger is at its goal before it lifts.
void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
  Input::Feed::PressFinger(0, from);
  Frames();
  for (int frame = 1; frame <= frames; ++frame) {
    Input::Feed::MoveFinger(0, Lerp(from, to, static_cast<float>(frame) / frames));
    Frames();
  }
  Input::Feed::LiftFinger(0);
  Frames(2);
}

Ref<SceneObject> EngineTest::Make(std::string_view json, const Ref<SceneObject>& parent) {
  return Instantiate(*Template::Decode({"test.prefab", ToBytes(json), Resources().shared_from_this()}), parent);
}

void EngineTest::AddResource(std::string_view path, std::string_view content) {
  const auto source = std::make_shared<MemorySource>();
  source->Add(path, ToBytes(content));
  Resources().Mount(source);
}

std::string EngineTest::TextOf(std::string_view name) { return FindObject(name)->GetComponent<Text>()->GetText(); }

// Taking leaves the list empty, so TearDown passes, while WasLogged still finds the same lines in
// `logged`.
std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(errors, {}); }

bool EngineTest::WasLogged(std::string_view text) const {
  return std::ranges::any_of(logged, [&](const std::string& line) { return line.find(text) != line.npos; });
}
