/*
 * Gives the package tests a fixed starting point: SetUp writes a built-in table and has the
 * loopback server offer the same table and three small packages. StartContent comes afterwards, so
 * a test can change settings, device facts or server answers between the two. Requests made with
 * Download end in NoteDone or NoteFailure, which append to `outcomes`, and AwaitOutcomes steps the
 * runtime until enough have arrived. The dialog overrides record the text and keep the callback,
 * so the test decides when a dialog closes.
 */
#include "content/packages/content_server_test.h"

#include "core/services/service_container.h"
#include "platform/runtime/application.h"
#include "platform/storage/settings.h"

using namespace AssetBundles;

void ContentServerTest::SetUp() {
  EngineTest::SetUp();
  ServiceContainer::AddService<IDialogService>(this);
  Application::SetStreamingFolder(scratch / "built in");
  Settings::Set("hostURL", server.Address());
  Settings::Set("OzzetIdentifier", "app");

  const std::string table = TableOf({Record("alpha"), Record("beta"), Record("gamma")});
  ASSERT_TRUE(Files::WriteText(Utility::GetEmbeddedAssetBundleTargetDBPath(), table));
  server.On(OnServer("assetBundleVersion.dat"), {table});
  // Each package holds a Note.xml with the package's own name as its text, so a loaded note tells
  // where it came from.
  for (const std::string name : {"alpha", "beta", "gamma"}) {
    server.On(OnServer(name + ".zip"), {PackageOf({{"Note.xml", name}})});
  }
}

void ContentServerTest::StartContent() {
  AssetManagerFactory::ConstructService("AssetManager");
  assets = AssetManager::Instance();
  manager = AssetBundleManager::Instance();
  manager->StartTask(manager->AcquireAssetBundleVersionDB());
  Frames();
}

AssetBundleInfo ContentServerTest::Record(std::string name, int version) {
  // The size is nominal: version 2 gives 200. As no hash is set, a served file of ten bytes is
  // still accepted for a record of 100.
  return {.assetBundleName = std::move(name), .version = version, .size = 100 * version, .extension = ".zip"};
}

std::string ContentServerTest::TableOf(const std::vector<Info>& records) {
  AssetBundleTargetDataBase table;
  for (const Info& record : records) table.Add(record);
  return std::string(AsText(table.Pack()));
}

std::string ContentServerTest::PackageOf(const std::vector<std::pair<std::string, std::string>>& entries) {
  Package::Entries files;
  for (const auto& [path, text] : entries) files.emplace_back(Utility::AssetBundlesLoadPath + path, ToBytes(text));
  return std::string(AsText(*Package::Encode(files)));
}

std::string ContentServerTest::OnServer(std::string_view file) {
  return fmt::format("/app.staging/{}/AssetBundles/Android/{}", Application::Version(), file);
}

FilePath ContentServerTest::OnDevice(std::string_view file) {
  return Utility::GetLocalFolderPathSaveAssetBundle() / file;
}

void ContentServerTest::Install(const std::string& name, std::string_view content) {
  ASSERT_TRUE(Files::WriteText(OnDevice(name + ".zip"), content));
}

void ContentServerTest::Download(const std::string& name, bool showDialogs) {
  assets->DownloadAssetBundleAsync(name, NoteDone(), NoteFailure(), showDialogs);
}

void ContentServerTest::AwaitOutcomes(size_t count) {
  // The limit of 100 steps ends the wait when an outcome never comes, so the caller's own
  // expectation fails instead of the test hanging. Outcomes noted earlier count too.
  for (int second = 0; second < 100 && outcomes.size() < count; ++second) runtime->Step(1, Runtime::Drawing::Skip);
}

void ContentServerTest::PassAnHour() {
  // One long step makes the hourly refresh due, and the frames after it let the answer be handled.
  runtime->Step(3600, Runtime::Drawing::Skip);
  Frames(2);
}

DownloadCompleted ContentServerTest::NoteDone() {
  return {this, [this](const std::string& name) { outcomes.push_back(name + ": done"); }};
}

DownloadFailed ContentServerTest::NoteFailure() {
  return {this, [this](const std::string& name, const std::string& why) { outcomes.push_back(name + ": " + why); }};
}

std::vector<std::string> ContentServerTest::TextsOf(const std::vector<DialogString>& texts) {
  std::vector<std::string> localised;
  for (const DialogString text : texts) localised.push_back(GetLocalisedString(text));
  return localised;
}

bool ContentServerTest::ShowError(const std::string& content, const std::string&, Delegate<> onClosed) {
  dialogs.push_back(content);
  // Just the latest callback is kept, so a test must close one dialog before it provokes the next.
  closeError = onClosed;
  return true;
}

void ContentServerTest::ShowUserDialog(const std::string& content, Quorrin::UI::DialogButtonOptions,
                                       Delegate<Quorrin::UI::DialogResult> onClosed) {
  dialogs.push_back(content);
  answerQuestion = onClosed;
}
