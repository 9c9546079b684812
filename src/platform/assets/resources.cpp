/*
 * Finds asset files by path in a stack of sources, decodes them and shares the results. A request
 * passes through Locate, which picks a source and a full file name, then LoadOrThrow, which hands
 * out a living asset or reads and decodes the file. LoadOrLog turns a failure into a log line, and
 * Follow turns a miss into an exception. The cache holds weak pointers, so an asset lives through
 * its holders or through `kept`, a set that all libraries share until UnloadUnused empties it.
 */
#include "platform/assets/resources.h"

#include <malloc.h>

#include <set>

#include "platform/assets/asset_source.h"
#include "platform/base/log.h"
#include "platform/base/names.h"
#include "platform/base/strings.h"

inline namespace Engine {
namespace {

constexpr int kLongestChainOfReferences = 32;

// LoadOrThrow takes this lock while it holds the library's own, so code that holds this one must
// not wait for a library's.
std::mutex keptLock;
std::set<Shared<void>> kept;

Shared<void> Keep(Shared<void> asset) {
  const std::scoped_lock guard(keptLock);
  kept.insert(asset);
  return asset;
}

/// Ends a ring of assets that refer to each other before it ends the stack.
struct ChainGuard {
  ChainGuard() {
    // Decoders call Follow, which loads again on the same thread, so `length` counts the loads in
    // progress there. The 33rd nested one finds 32 and throws. The throw comes before the
    // increment, because no destructor runs for a guard whose constructor failed.
    if (length == kLongestChainOfReferences) throw std::runtime_error("assets refer to each other in a ring");
    ++length;
  }
  ~ChainGuard() { --length; }

  // With a smaller alignment, mold 1.10 now and then lays the thread's data into a page that is not mapped, and the
  // program cannot start.
  alignas(64) static inline thread_local int length = 0;
};

}  // namespace

Shared<AssetLibrary> AssetLibrary::Create(Shared<AssetSource> source, std::string_view referenceRoot) {
  // The constructor is private, out of reach of std::make_shared.
  Shared<AssetLibrary> library(new AssetLibrary);
  library->referenceRoot = referenceRoot;
  library->Mount(std::move(source));
  return library;
}

void AssetLibrary::Mount(Shared<AssetSource> source) {
  const std::scoped_lock guard(lock);
  sources.insert(sources.begin(), std::move(source));
  // Entries are keyed by path, so an old one would still be found for a file that the new source
  // now hides. Assets in use stay with their holders.
  loaded.clear();
}

void AssetLibrary::UnloadUnused() {
  {
    // Declared before the guard and so destroyed after it: the assets' destructors run with the
    // lock already free.
    std::set<Shared<void>> released;
    const std::scoped_lock guard(keptLock);
    released.swap(kept);
  }
  // A scene leaves many holes in the heap, which the allocator would keep.
  malloc_trim(0);
}

void AssetLibrary::ThrowWrongType(std::string_view path, const std::type_info& wanted) {
  throw std::runtime_error(fmt::format("\"{}\" is no {}", path, ShortTypeName(wanted)));
}

std::vector<std::string> AssetLibrary::List(std::string_view folder) const {
  // The set sorts the paths and merges those that several sources have.
  std::set<std::string> paths;
  const std::scoped_lock guard(lock);
  for (const Shared<AssetSource>& source : sources) {
    for (const std::string& path : source->List(ToLower(folder) + "/")) paths.insert(path);
  }
  return {paths.begin(), paths.end()};
}

AssetLibrary::Location AssetLibrary::Locate(std::string_view path, std::span<const char* const> extensions) const {
  const std::string lowered = ToLower(path);
  const std::scoped_lock guard(lock);
  // Sources come before extensions: "a.json" in a newer source wins over "a.xml" in an older one.
  for (const Shared<AssetSource>& source : sources) {
    for (const char* extension : extensions) {
      // With the extensions of TextAsset, "notes.txt" is tried as "notes.txt.xml",
      // "notes.txt.json" and then as it stands.
      std::string candidate = lowered.ends_with(extension) ? lowered : lowered + extension;
      if (source->Contains(candidate)) return {source, std::move(candidate)};
    }
  }
  return {};
}

Shared<void> AssetLibrary::LoadOrThrow(std::string_view path, const Kind& kind, bool keep) {
  const Location location = Locate(path, kind.extensions);
  // A missing file gives null and not an exception, which lets Follow try the embedded resources
  // next.
  if (!location.source) return nullptr;

  std::unique_lock guard(lock);
  // The type is what the decoder yields. It belongs to the key because Narrow casts the untyped
  // pointer back statically.
  const std::pair key(location.path, std::type_index(kind.type));
  Shared<void> asset = loaded[key].lock();
  if (!asset) {
    // Decoding may come back to this library through Follow, and the mutex cannot be locked twice
    // by one thread.
    guard.unlock();
    try {
      const ChainGuard chain;
      std::optional<Bytes> bytes = location.source->Read(location.path);
      if (!bytes) throw std::runtime_error("it cannot be read");
      asset = kind.decode({location.path, std::move(*bytes), shared_from_this()});
    } catch (const std::exception& error) {
      // Each level of nested loads puts its path in front, as in "menu.xml: texts.json: it cannot
      // be read".
      throw std::runtime_error(fmt::format("{}: {}", location.path, error.what()));
    }
    guard.lock();
    loaded[key] = asset;
  }
  return keep ? Keep(asset) : asset;
}

Shared<void> AssetLibrary::LoadOrLog(std::string_view path, const Kind& kind, bool keep) {
  try {
    return LoadOrThrow(path, kind, keep);
  } catch (const std::exception& error) {
    Log::Error("Cannot load {}", error.what());
    return nullptr;
  }
}

Shared<void> AssetLibrary::Follow(std::string_view path, const Kind& kind) {
  Shared<void> asset = LoadOrThrow(referenceRoot + std::string(path), kind, /*keep=*/true);
  // Only a miss leads here, since a damaged file has already thrown. The embedded library uses the
  // path without this library's root, and does not search itself twice.
  if (!asset && this != &Resources()) asset = Resources().LoadOrThrow(path, kind, /*keep=*/true);
  if (!asset) throw std::runtime_error(fmt::format("there is no {} \"{}\"", ShortTypeName(kind.type), path));
  return asset;
}

AssetLibrary& Resources() {
  static const Shared<AssetLibrary> embedded = AssetLibrary::Create(std::make_shared<MemorySource>());
  return *embedded;
}

Result<Shared<TextAsset>> TextAsset::Decode(const AssetFile& file) {
  return std::make_shared<TextAsset>(std::string(file.Text()));
}

}  // namespace Engine
