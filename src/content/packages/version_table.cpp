/*
 * Reads, writes and merges the table of packages, which is stored as MessagePack in the layout of
 * a growing list with its spare slots. `Unpack` bounds the numbers it reads and gives each record
 * its own shared object, and `Pack` writes the same field names back. `Merge` changes the local
 * records in place, so whoever holds one sees its new values; `Clone` is the way to avoid that.
 * Names are matched by a linear search without regard to case.
 */
#include "content/packages/version_table.h"

#include <algorithm>
#include <bit>

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/storage/files.h"
#include "platform/storage/message_pack.h"

namespace AssetBundles {
namespace {

// Thus 3 records take 4 slots, 5 take 8 and 9 take 16.
constexpr size_t kSmallestCapacity = 4;

/// The file holds the list's whole storage, which doubles as it fills.
size_t CapacityFor(size_t count) { return count == 0 ? 0 : std::max(kSmallestCapacity, std::bit_ceil(count)); }

void PackRecord(MessagePackWriter& writer, const AssetBundleInfo& info) {
  // The map announces its number of fields before they follow, so this must match the pairs
  // written below. Otherwise a reader would take the next record's bytes for this one's.
  constexpr size_t kFieldCount = 9;
  writer.Map(kFieldCount);
  writer.Text("assetBundleName").Text(info.assetBundleName);
  writer.Text("hashAssetBundle").Text(info.hashAssetBundle);
  writer.Text("hashAssetsContent").Text(info.hashAssetsContent);
  writer.Text("version").Integer(info.version);
  writer.Text("size").Integer(info.size);
  writer.Text("extension").Text(info.extension);
  writer.Text("bundle").Nil();
  // The state is a map of one entry, which `StateOf` takes apart again.
  writer.Text("state").Map(1).Text("value__").Integer(static_cast<int>(info.state));
  writer.Text("downloadProgress").Float(info.downloadProgress);
}

// A field that is missing reads as zero or empty. One of the wrong kind throws.
std::string TextOf(const Json& field) { return field.IsNull() ? std::string() : field.AsText(); }
int IntOf(const Json& field) { return field.IsNull() ? 0 : field.AsInt(); }

// A negative size becomes 0 and a huge one 2^40, of which some eight million still add up within
// 64 bits.
std::int64_t SizeOf(const Json& field) {
  constexpr std::int64_t kLargestSize = std::int64_t{1} << 40;  // So that sizes can be added up.
  return field.IsNull() ? 0 : std::clamp<std::int64_t>(field.AsInt64(), 0, kLargestSize);
}

AssetBundleState StateOf(const Json& field) {
  const int value = IntOf(field["value__"]);
  // `Invalid` is itself refused: only 0 to 3 are kept, and 4 or -1 becomes `NotDownloaded`.
  const bool isStorable = value >= 0 && value < static_cast<int>(AssetBundleState::Invalid);
  return isStorable ? static_cast<AssetBundleState>(value) : AssetBundleState::NotDownloaded;
}

float ProgressOf(const Json& field) {
  const double progress = field.IsNull() ? 0 : field.AsDouble();
  // The comparison comes first because it is false for NaN, which `std::min` would let through. So
  // 1.7 gives 1, while -0.2 and NaN give 0.
  return progress > 0 ? static_cast<float>(std::min(progress, 1.0)) : 0;
}

AssetBundleInfo UnpackRecord(const Json& record) {
  // This ends the reading of the whole table, since `Unpack` catches outside its loop. A file name
  // that is not plain costs only its own record.
  if (!record.IsObject()) throw std::runtime_error("a record is not a map");
  return {.assetBundleName = TextOf(record["assetBundleName"]),
          .hashAssetBundle = TextOf(record["hashAssetBundle"]),
          .hashAssetsContent = TextOf(record["hashAssetsContent"]),
          .version = IntOf(record["version"]),
          .size = SizeOf(record["size"]),
          .extension = TextOf(record["extension"]),
          .state = StateOf(record["state"]),
          .downloadProgress = ProgressOf(record["downloadProgress"])};
}

}  // namespace

// The fields are assigned singly so that `FileName` still names the file that was stored under the
// old version.
void AssetBundleInfo::UpdateFrom(const AssetBundleInfo& other) {
  // The hashes describe the new file, as its size does: with the old ones, it would be refused.
  hashAssetBundle = other.hashAssetBundle;
  hashAssetsContent = other.hashAssetsContent;
  version = other.version;
  size = other.size;
  state = other.state;
  downloadProgress = other.downloadProgress;
}

void AssetBundleInfo::Reset() {
  state = AssetBundleState::NotDownloaded;
  downloadProgress = 0;
}

// The try block spans the whole body, so a `std::runtime_error` from any record becomes a failed
// result and no partial table gets out.
Result<AssetBundleTargetDataBase> AssetBundleTargetDataBase::Unpack(ByteView data) try {
  const Json document = *ReadMessagePack(data);
  const Json& list = document["lstAssetBundleInfo"];
  const Json::List& items = list["_items"].AsList();
  const int count = list["_size"].AsInt();
  // The storage may be longer than the count, as with 5 records in 8 slots, but never shorter:
  // `first(count)` below needs that many items.
  if (count < 0 || count > std::ssize(items)) throw std::runtime_error("its list is shorter than it says");

  AssetBundleTargetDataBase table{TextOf(document["buildTarget"])};
  // The spare slots past the count are nil, and `UnpackRecord` would throw on them.
  for (const Json& item : std::span(items).first(count)) {
    AssetBundleInfo info = UnpackRecord(item);
    if (Files::IsPlainName(info.FileName())) {
      table.Add(std::move(info));
    } else {
      Log::Error("The version table's record {:?} is ignored: that is not a plain file name", info.FileName());
    }
  }
  return table;
} catch (const std::runtime_error& error) {
  return Fail("Not a version table: {}", error.what());
}

Bytes AssetBundleTargetDataBase::Pack() const {
  const size_t count = lstAssetBundleInfo.size();
  MessagePackWriter writer;
  writer.Map(2).Text("buildTarget").Text(buildTarget);
  writer.Text("lstAssetBundleInfo").Map(4).Text("_items").Array(CapacityFor(count));
  for (const auto& info : lstAssetBundleInfo) PackRecord(writer, *info);
  // The array was announced with its full capacity, so the spare slots have to be written too.
  for (size_t unused = count; unused < CapacityFor(count); ++unused) writer.Nil();
  writer.Text("_size").Integer(std::ssize(lstAssetBundleInfo));
  // `Unpack` reads neither this nor `_syncRoot`, but the map was announced with four entries.
  writer.Text("_version").Integer(std::ssize(lstAssetBundleInfo));
  writer.Text("_syncRoot").Nil();
  return writer.Written();
}

std::shared_ptr<AssetBundleInfo> AssetBundleTargetDataBase::GetAssetBundleInfo(std::string_view assetBundle) const {
  for (const auto& info : lstAssetBundleInfo) {
    if (EqualsIgnoringCase(info->assetBundleName, assetBundle)) return info;
  }
  return nullptr;
}

void AssetBundleTargetDataBase::Add(AssetBundleInfo info) {
  lstAssetBundleInfo.push_back(std::make_shared<AssetBundleInfo>(std::move(info)));
}

AssetBundleTargetDataBase AssetBundleTargetDataBase::Clone() const {
  AssetBundleTargetDataBase copy{buildTarget};
  // `Add` makes a new object from the copied record, so later changes to either table leave the
  // other alone.
  for (const auto& info : lstAssetBundleInfo) copy.Add(*info);
  return copy;
}

// For example, local A1, B2, C1 merged with A2, B2, D1 becomes A2, B2, D1, and the result holds A
// and C. A local record with a higher version than the offered one stays as it is.
std::vector<std::shared_ptr<AssetBundleInfo>> AssetBundleTargetDataBase::Merge(const AssetBundleTargetDataBase& newer) {
  std::vector<std::shared_ptr<AssetBundleInfo>> obsolete;
  for (const auto& offered : newer.lstAssetBundleInfo) {
    const auto local = GetAssetBundleInfo(offered->assetBundleName);
    if (!local) {
      Add(*offered);
    } else if (local->version < offered->version) {
      local->UpdateFrom(*offered);
      // This is the same object as in the table, so it already carries the new version and hashes
      // when the caller gets it.
      obsolete.push_back(local);
    } else if (local->version == offered->version && !offered->hashAssetBundle.empty() &&
               local->hashAssetBundle != offered->hashAssetBundle) {
      // A table merged before hashes were kept up to date holds those of an older file. The one on the device is
      // checked against the server's at its next use.
      local->hashAssetBundle = offered->hashAssetBundle;
      // The record is not added to `obsolete`, and its state and progress stay.
      local->size = offered->size;
    }
  }
  const auto isDropped = [&](const auto& local) { return !newer.GetAssetBundleInfo(local->assetBundleName); };
  // The copying must come before the erasing, as it finds the dropped records in the table and its
  // shared pointers then keep them alive. An empty newer table drops every record.
  std::ranges::copy_if(lstAssetBundleInfo, std::back_inserter(obsolete), isDropped);
  std::erase_if(lstAssetBundleInfo, isDropped);
  return obsolete;
}

}  // namespace AssetBundles
