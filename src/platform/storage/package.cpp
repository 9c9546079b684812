/*
 * Reads and writes zip archives through libzip, whose reference counts decide when a source is
 * freed. A `Source` holds one reference, and an archive that has taken the source holds another,
 * hence the `zip_source_keep` after each success. A package lists its entries once, when it is
 * made, and reads their contents later by index, one thread at a time. Encoding fills an archive
 * over a memory source, closes it, and then reads the finished bytes back out of that source.
 */
#include "platform/storage/package.h"

#include <zip.h>

#include <ctime>

#include "platform/base/strings.h"

inline namespace Engine {
namespace {

constexpr size_t kLargestEntry = size_t{512} << 20;
constexpr size_t kReadStep = size_t{64} << 10;
constexpr int kDeflateLevel = 6;

using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

Source Own(zip_source_t* source) { return {source, zip_source_free}; }

Source SourceOver(ByteView bytes) { return Own(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr)); }

/// On its first open the library works out, unguarded, what a source must offer to be written. Two threads opening at
/// once can see that half done and take a writable archive for a read-only one, so a first open of its own settles it
/// before any other.
void SettleFirstOpen() {
  static const bool settled = [] {
    const Source source = SourceOver({});
    zip_error_t error;
    zip_error_init(&error);
    if (zip_t* archive = zip_open_from_source(source.get(), ZIP_TRUNCATE, &error)) {
      zip_source_keep(source.get());
      zip_discard(archive);
    }
    zip_error_fini(&error);
    return true;
  }();
  (void)settled;
}

/// The archive takes a reference of its own to the source.
Result<zip_t*> OpenArchive(const Source& source, int flags) {
  SettleFirstOpen();
  if (!source) return Fail("The package cannot be opened");
  zip_error_t error;
  zip_error_init(&error);
  zip_t* archive = zip_open_from_source(source.get(), flags, &error);
  // Copied out before `zip_error_fini`, which can free the text.
  const std::string reason = zip_error_strerror(&error);
  zip_error_fini(&error);
  if (!archive) return Fail("Not a package: {}", reason);
  zip_source_keep(source.get());
  return archive;
}

Result<zip_t*> OpenForReading(const Source& source) {
  Result<zip_t*> archive = OpenArchive(source, ZIP_RDONLY);
  if (!archive || zip_get_num_entries(*archive, 0) > 0) return archive;
  zip_discard(*archive);
  return Fail("Not a package: it is empty");
}

/// Reads to the end, trusting no stated size. `read` answers a count, 0 at the end, or less for a failure.
template <class Read>
std::optional<Bytes> ReadAll(Read read) {
  Bytes content;
  // A 100 KiB entry can come as 64, 36 and 0 KiB. Going on to the 0 matters, as libzip compares
  // the checksum at the end of an entry. Content of exactly `kLargestEntry` still passes; one byte
  // more does not.
  for (size_t filled = 0; filled <= kLargestEntry;) {
    content.resize(filled + kReadStep);
    const zip_int64_t count = read(content.data() + filled, kReadStep);
    if (count < 0) break;
    filled += static_cast<size_t>(count);
    content.resize(filled);
    if (count == 0) return content;
  }
  return std::nullopt;
}

bool IsCompressedAlready(std::string_view path) {
  return path.ends_with(".png") || path.ends_with(".jpg") || path.ends_with(".ogg");
}

bool AddEntry(zip_t* archive, const std::string& path, ByteView content) {
  // An archive stores local time, so a fixed local time is the same in every zone.
  std::tm fixedTime{.tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
  // The content is not copied, and libzip reads it only in `zip_close`, so it has to live until
  // then.
  const Source source = SourceOver(content);
  // Fails for a path that was added already.
  const zip_int64_t index = zip_file_add(archive, path.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
  if (index < 0) return false;
  zip_source_keep(source.get());
  const int method = IsCompressedAlready(path) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
  return zip_set_file_compression(archive, index, method, kDeflateLevel) == 0 &&
         zip_file_set_mtime(archive, index, std::mktime(&fixedTime), 0) == 0;
}

}  // namespace

Result<std::shared_ptr<Package>> Package::Open(const FilePath& file) {
  // The temporary `Source` is gone after this line; the archive's own reference keeps the file
  // open.
  const Result<zip_t*> archive = OpenForReading(Own(zip_source_file_create(file.c_str(), 0, -1, nullptr)));
  if (!archive) return Failure{archive.Error()};
  return std::shared_ptr<Package>(new Package(*archive, {}));
}

Result<std::shared_ptr<Package>> Package::FromBytes(Bytes archive) {
  const Result<zip_t*> opened = OpenForReading(SourceOver(archive));
  if (!opened) return Failure{opened.Error()};
  // The opened archive reads from this buffer, so it has to be moved into the package and not
  // copied.
  return std::shared_ptr<Package>(new Package(*opened, std::move(archive)));
}

Result<Bytes> Package::Encode(const Entries& entries) {
  const Source output = SourceOver({});
  const Result<zip_t*> archive = OpenArchive(output, ZIP_TRUNCATE);
  if (!archive) return Failure{archive.Error()};
  const auto add = [&](const auto& entry) { return AddEntry(*archive, entry.first, entry.second); };
  // A successful `zip_close` frees the archive. After a failure it is still there, so its error
  // text is taken first and then it is discarded.
  if (!std::ranges::all_of(entries, add) || zip_close(*archive) != 0) {
    const Failure failure = Fail("The package cannot be made: {}", zip_strerror(*archive));
    zip_discard(*archive);
    return failure;
  }

  // For an archive without entries, `zip_close` leaves nothing in the source to open.
  if (zip_source_open(output.get()) != 0) return Fail("A package needs at least one entry");
  std::optional<Bytes> bytes = ReadAll([&](void* to, size_t size) { return zip_source_read(output.get(), to, size); });
  if (!bytes) return Fail("The package is too large");
  return std::move(*bytes);
}

Package::Package(zip* archive, Bytes memory) : archive(archive), memory(std::move(memory)) {
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
    const char* name = zip_get_name(archive, index, 0);
    const std::string path = ToLower(name ? name : "");
    // Folders end in "/" and are passed over. Of names that differ only in letter case, the first
    // is kept.
    if (!path.empty() && !path.ends_with('/') && indices.emplace(path, index).second) paths.push_back(path);
  }
}

// Runs before `memory` goes, which the archive may still refer to.
Package::~Package() { zip_discard(archive); }

std::optional<Bytes> Package::Read(const std::string& path) const {
  // The path is looked up as given, so it has to be in lower case.
  const auto index = indices.find(path);
  if (index == indices.end()) return std::nullopt;
  const std::scoped_lock guard(lock);
  // Declared after the guard, so the entry is closed while the lock is still held.
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(archive, index->second, 0), zip_fclose);
  if (!entry) return std::nullopt;
  return ReadAll([&](void* to, size_t size) { return zip_fread(entry.get(), to, size); });
}

}  // namespace Engine
