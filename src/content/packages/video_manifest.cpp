#include "content/packages/video_manifest.h"

#include "content/packages/utility.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/net/url.h"
#include "platform/storage/localisation.h"
#include "platform/storage/xml.h"

namespace AssetBundles {
namespace {

using Entries = std::vector<VideoManifestEntry>;

struct LanguageFolder {
  const char* code;
  const char* folder;
};
// The folders end in a slash because they are put before the file name by plain concatenation.
constexpr LanguageFolder kLanguageFolders[] = {{"en-gb", "en/"}, {"zh-tw", "tw/"}};

std::string FileNameOf(const VideoManifestEntry& entry) { return entry.Key + "." + entry.Extension; }

// An entry without files per language gives an empty span, so the callers' loops simply do
// nothing. The span views a constant table, and so outlives the call.
std::span<const LanguageFolder> LanguageFoldersOf(const VideoManifestEntry& entry) {
  return EqualsIgnoringCase(entry.MutiLanguage, "true") ? kLanguageFolders : std::span<const LanguageFolder>();
}

// For a multi-language "intro.mp4", zh-tw gives "tw/", and so the path "tw/intro.mp4". A language
// that is not in the table gives an empty folder, and so plain "intro.mp4".
std::string CurrentLanguageFolder(const VideoManifestEntry& entry) {
  for (const auto& [code, folder] : LanguageFoldersOf(entry)) {
    if (EqualsIgnoringCase(code, Localisation::CurrentCode())) return folder;
  }
  return {};
}

Status ReadEntries(const XmlElement* list, std::string_view itemName, Entries& entries) {
  // A missing section is no error: it leaves the list empty.
  if (!list) return {};
  for (const XmlElement* item : list->Children(itemName)) {
    // An absent version counts as 0, but one that is no number fails the whole manifest.
    const std::optional<int> version = item->Child("Version") ? ParseNumber<int>(item->ChildText("Version")) : 0;
    if (!version) return Fail("The version of \"{}\" is not a number", item->ChildText("Key"));
    VideoManifestEntry entry{item->ChildText("Key"), item->ChildText("Type"), item->ChildText("Extension"),
                             item->ChildText("MutiLanguage"), *version};
    // The language's folder needs no check, as it comes from the constant table and not from the
    // document.
    if (Files::IsPlainName(FileNameOf(entry))) {
      entries.push_back(std::move(entry));
    } else {
      Log::Error("The video manifest's entry {} is ignored: that is not a plain file name", entry.ToString());
    }
  }
  return {};
}

void WriteEntries(const Entries& entries, const char* itemName, XmlElement& list) {
  for (const VideoManifestEntry& entry : entries) {
    XmlElement& item = list.Add(itemName);
    item.Add("Key", entry.Key);
    item.Add("Type", entry.Type);
    item.Add("Extension", entry.Extension);
    item.Add("MutiLanguage", entry.MutiLanguage);
    item.Add("Version", std::to_string(entry.Version));
  }
}

// The pointer leads into the vector, so it holds only until that list is changed or destroyed. Of
// entries with equal keys, the first is found.
const VideoManifestEntry* Find(const Entries& entries, std::string_view key) {
  const auto found =
      std::ranges::find_if(entries, [&](const auto& entry) { return EqualsIgnoringCase(entry.Key, key); });
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

std::string VideoManifestEntry::RelativePath() const { return CurrentLanguageFolder(*this) + FileNameOf(*this); }

FilePath VideoManifestEntry::GetPath() const { return Utility::GetLocalFolderPathSaveVideo() / RelativePath(); }

std::vector<FilePath> VideoManifestEntry::GetAllLanguagePath() const {
  const FilePath videos = Utility::GetLocalFolderPathSaveVideo();
  // The file outside the language folders is listed even for a multi-language entry, which thus
  // gives three paths: "intro.mp4", "en/intro.mp4" and "tw/intro.mp4".
  std::vector<FilePath> paths = {videos / FileNameOf(*this)};
  for (const LanguageFolder& language : LanguageFoldersOf(*this))
    paths.push_back(videos / language.folder / FileNameOf(*this));
  return paths;
}

std::string VideoManifestEntry::ServerAddress() const {
  // Only the file name is escaped, since the slash of the language's folder has to stay a
  // separator.
  return Utility::GetAssetBundleServerURL(true) + CurrentLanguageFolder(*this) + Url::Escape(FileNameOf(*this));
}

std::string VideoManifestEntry::ToString() const {
  return fmt::format("Key:[{}]  Type:[{}]  Ext:[{}]  Version:[{}]", Key, Type, Extension, Version);
}

Result<VideoManifest> VideoManifest::Parse(std::string_view document) {
  const Result<XmlElement> root = XmlElement::Parse(document);
  if (!root) return Failure{root.Error()};
  if (root->name != "VideoManifest") return Fail("The document is not a video manifest");

  VideoManifest manifest;
  Status read = ReadEntries(root->Child("Videos"), "Video", manifest.entries);
  // Subtitles are read only if the videos were, so the first error is the one returned.
  if (read) read = ReadEntries(root->Child("SRTs"), "SRT", manifest.srtEntries);
  if (!read) return Failure{read.Error()};
  return manifest;
}

std::string VideoManifest::ToDocument() const {
  XmlElement root{"VideoManifest"};
  WriteEntries(entries, "Video", root.Add("Videos"));
  WriteEntries(srtEntries, "SRT", root.Add("SRTs"));
  return root.ToDocument();
}

Status VideoManifest::CreateFolders() {
  for (const LanguageFolder& language : kLanguageFolders) {
    // The folder of videos has no call of its own, and comes into being as the parent of these.
    // The first failure ends the loop.
    if (Status made = Files::CreateFolder(Utility::GetLocalFolderPathSaveVideo() / language.folder); !made) return made;
  }
  return {};
}

const VideoManifestEntry* VideoManifest::FindVideo(std::string_view key) const { return Find(entries, key); }

// Having its own list lets a subtitle file bear the same key as its video.
const VideoManifestEntry* VideoManifest::FindSubtitles(std::string_view key) const { return Find(srtEntries, key); }

}  // namespace AssetBundles
