/*
 * Carries profiles between folders and memory, and starts programs on them. PlaysOn ties the rest
 * together: WriteProfile puts the content in a scratch folder, the steps become a journey file,
 * and Succeeds runs the player on both.
 */
#include "profiles.h"

#include "platform/runtime/application.h"

ProfileContent ReadProfile(const FilePath& folder) {
  ProfileContent content;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string path = relative(entry.path(), folder);
    // Only a log at the top of the folder is left out. Folders have no entry of their own, so an
    // empty one is lost.
    if (entry.is_regular_file() && path != "Log.txt") content[path] = *Files::Read(entry.path());
  }
  return content;
}

void WriteProfile(const ProfileContent& content, const FilePath& folder) {
  // Files of an earlier profile would otherwise stay among the new ones.
  remove_all(folder);
  for (const auto& [path, bytes] : content) Files::Write(folder / path, bytes).ThrowIfFailed();
}

testing::AssertionResult Succeeds(const std::string& command) {
  // The parentheses make 2>&1 hold for each part of a compound command.
  FILE* pipe = popen(("(" + command + ") 2>&1").c_str(), "r");
  if (!pipe) return testing::AssertionFailure() << "Cannot run " << command;
  std::string output;
  for (char line[1024]; fgets(line, sizeof line, pipe);) output += line;
  return pclose(pipe) == 0 ? testing::AssertionSuccess() : testing::AssertionFailure() << output;
}

testing::AssertionResult PlaysOn(const ProfileContent& content, std::string_view steps, const FilePath& scratch) {
  const FilePath programs = Application::ProgramFolder();
  const FilePath journey = scratch / "journeys" / "next_start.journey";
  WriteProfile(content, scratch / "copy");
  copy(programs / "journeys", journey.parent_path(),
       std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
  Files::WriteText(journey, steps).ThrowIfFailed();
  return Succeeds(fmt::format("'{}' '{}' --profile '{}'", (programs / "vantel-journey").string(), journey.string(),
                              (scratch / "copy").string()));
}
