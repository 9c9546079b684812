/*
 * Keeps the results of build steps on disk, so that a step whose key is already known need not run
 * again. ResultOf looks for a record under the key and, on a miss, takes a lock, looks again, runs
 * the step and stores what it gave. A record names its files by the hash of their bytes, so equal
 * outputs share one file, and Read checks the bytes against that hash.
 */
#include "build/cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/base/strings.h"

namespace AssetCompiler {
namespace {

/// Held from construction to destruction, or until the process dies. It only saves work: two writers of one result
/// write the same bytes.
class FileLock final {
 public:
  explicit FileLock(Path lockFile) : file(std::move(lockFile)) {
    std::filesystem::create_directories(file.parent_path());
    descriptor = open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
    flock(descriptor, LOCK_EX);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock() {
    unlink(file.c_str());
    flock(descriptor, LOCK_UN);
    close(descriptor);
  }

 private:
  Path file;
  int descriptor = -1;
};

}  // namespace

Artefacts Cache::ResultOf(const Step& step) const {
  const std::string& key = step.key.Text();
  if (auto known = Find(key)) return *known;
  const FileLock lock(folder / "locks" / key);
  // Another process may have stored the result while this one waited for the lock; then the step
  // need not run.
  if (auto known = Find(key)) return *known;
  return Store(key, step.run());
}

Bytes Cache::Read(const Artefact& artefact) const {
  const Path file = FileOf("bytes", artefact.hash);
  Bytes bytes = ReadFile(file);
  // Find compares sizes only, so damage that keeps the length shows up here. With the file gone,
  // the next Find misses and the step runs again.
  if (HashOf(bytes) != artefact.hash) {
    std::filesystem::remove(file);
    Refuse("the cached copy of {} was damaged; build again", artefact.place.path);
  }
  return bytes;
}

std::optional<Artefacts> Cache::Find(const std::string& key) const {
  try {
    const Json record = ReadJson(FileOf("steps", key));
    Artefacts artefacts;
    for (const Json& entry : record.AsList()) {
      const Artefact& artefact = artefacts.emplace_back(Place{entry["path"].AsText(), entry["package"].AsText()},
                                                        entry["hash"].AsText(), entry["size"].AsInt64());
      if (std::filesystem::file_size(FileOf("bytes", artefact.hash)) != artefact.size) return std::nullopt;
    }
    return artefacts;
  } catch (const std::exception&) {
    return std::nullopt;  // A result that is missing or damaged in any part is made again.
  }
}

Artefacts Cache::Store(const std::string& key, const Outputs& outputs) const {
  Artefacts artefacts;
  Json record = Json::List{};
  for (const auto& [place, bytes] : outputs) {
    // The lower case places go into both the record and the returned list, so a first run and a
    // later hit give the same.
    const Artefact& artefact =
        artefacts.emplace_back(Place{ToLower(place.path), ToLower(place.package)}, HashOf(bytes), bytes.size());
    WriteFile(FileOf("bytes", artefact.hash), bytes);
    record.Append(Json::Members{{"path", artefact.place.path},
                                {"package", artefact.place.package},
                                {"hash", artefact.hash},
                                {"size", artefact.size}});
  }
  // Written after the bytes it names: a run that breaks off earlier leaves no new record, and Find
  // reports a miss.
  WriteFile(FileOf("steps", key), AsBytes(record.Dump()));
  return artefacts;
}

Path Cache::FileOf(std::string_view kind, const std::string& hash) const {
  // A hash starting with ab goes into the subfolder ab, which keeps single directories small.
  return folder / kind / hash.substr(0, 2) / hash;
}

}  // namespace AssetCompiler
