/*
 * Reads, writes and lists files for the other parts of the compiler.
 */
#include "build/files.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "platform/storage/files.h"

namespace AssetCompiler {

Bytes ReadFile(const Path& file) { return *Files::Read(file); }

Json ReadJson(const Path& file) { return *Json::ParseStrictly(AsText(ReadFile(file))); }

void WriteFile(const Path& file, ByteView bytes) {
  const Path target = std::filesystem::absolute(file);
  std::filesystem::create_directories(target.parent_path());
  // The temporary lies in the target's own folder, so the rename stays within one file system, and
  // the thread's number keeps two writers of one target from sharing it.
  const Path temporary = fmt::format("{}.{}.tmp", target.string(), gettid());
  std::ofstream stream(temporary, std::ios::binary);
  stream.write(AsText(bytes).data(), std::ssize(bytes));
  // Closing flushes what is still buffered, so the test below also sees a write that fails late.
  stream.close();
  if (!stream) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
  std::filesystem::rename(temporary, target);
}

std::vector<Path> FilesUnder(const Path& folder, std::string_view ending) {
  std::vector<Path> files;
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().native().ends_with(ending)) files.push_back(entry.path());
  }
  // A directory is walked in no fixed order.
  std::ranges::sort(files, {}, &Path::native);
  return files;
}

}  // namespace AssetCompiler
