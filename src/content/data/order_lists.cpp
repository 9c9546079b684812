#include "content/data/order_lists.h"

#include "content/data/xml_fields.h"

namespace Vantel::Data {
namespace {

/// A root with an optional key, around a list of texts.
struct ListForm {
  std::pair<std::string, std::vector<std::string>> Parse(std::string_view document) const {
    const XmlElement element = XmlFields::ParseDocument(document, root);
    std::vector<std::string> texts;
    for (const XmlElement* entry : XmlFields::Items(element, list, item)) texts.push_back(entry->text);
    // A missing key attribute gives an empty text, not an error.
    return {key ? element.Attribute(key).value_or("") : "", std::move(texts)};
  }

  std::string Write(const std::string& keyValue, const std::vector<std::string>& texts) const {
    XmlElement element{root};
    if (key) element.Set(key, keyValue);
    XmlElement& entries = element.Add(list);
    for (const std::string& text : texts) entries.Add(item, text);
    return element.ToDocument();
  }

  // The constants below fill these by position, so their order matters. With a null key the root
  // carries no attribute.
  const char *root, *key, *list, *item;
};

constexpr ListForm kStickerOrder{"StickerOrder", "ID", "Stickers", "Sticker"};
constexpr ListForm kUnlockOrder{"UnlockOrder", "IP", "UnlockOrderList", "Sticker"};
constexpr ListForm kFilePaths{"FilePathManifest", nullptr, "FilePaths", "FilePath"};

}  // namespace

StickerOrder StickerOrder::Parse(std::string_view document) {
  // The pair is spread over the struct's members in order, so the id must stay the first member
  // and the list the second.
  return std::make_from_tuple<StickerOrder>(kStickerOrder.Parse(document));
}
std::string StickerOrder::ToDocument() const { return kStickerOrder.Write(orderID, stickers); }

UnlockOrder UnlockOrder::Parse(std::string_view document) {
  return std::make_from_tuple<UnlockOrder>(kUnlockOrder.Parse(document));
}
std::string UnlockOrder::ToDocument() const { return kUnlockOrder.Write(ip, unlockOrderList); }

FilePathManifest FilePathManifest::Parse(std::string_view document) { return {kFilePaths.Parse(document).second}; }
std::string FilePathManifest::ToDocument() const { return kFilePaths.Write({}, filePaths); }

}  // namespace Vantel::Data
