/*
 * Converts between a store and an XML document of key and value entries. Loading fetches the
 * resource text, hands it to `Deserialize`, and `ReadMeta` fills the store; `Serialize` takes the
 * reverse path through `WriteMeta` to a file.
 */
#include "core/configuration/configuration_serializer.h"

#include "platform/assets/resources.h"

namespace XmlExtensions {

void ReadMeta(const XmlElement& parent, Quorrin::Collections::IDataStore& store) {
  for (const XmlElement& child : parent.children) {
    const std::optional<std::string> key = child.Attribute("Key");
    // Entries before the bad child are already in the store when this throws. `Deserialize` fills
    // a local store, so its caller never sees such a partial result.
    if (child.name != "Meta" || !key) {
      throw std::runtime_error(fmt::format("<{}> in <{}> is not a <Meta> with a Key.", child.name, parent.name));
    }
    // A repeated key goes through `SetItem` again, so in a `DataStore` the last value wins.
    store.SetItem(*key, child.Attribute("Value").value_or(""));
  }
}

void WriteMeta(XmlElement& parent, const Quorrin::Collections::IReadOnlyDataStore& store) {
  for (const auto& [key, value] : store.Items()) parent.Add("Meta").Set("Key", key).Set("Value", value);
}

}  // namespace XmlExtensions

namespace Quorrin::Configuration::Local::ConfigurationSerializer {
namespace {

constexpr char kRoot[] = "Configuration";

}  // namespace

Collections::DataStore LoadFromResources(std::string_view path) {
  const Shared<TextAsset> document = Resources().Load<TextAsset>(path);
  return document ? Deserialize(document->text) : Collections::DataStore();
}

Collections::DataStore Deserialize(std::string_view document) {
  Collections::DataStore store;
  const XmlElement root = *XmlElement::Parse(document);
  if (root.name == kRoot) XmlExtensions::ReadMeta(root, store);
  return store;
}

void Serialize(const Collections::IReadOnlyDataStore& data, const FilePath& path) {
  XmlElement root{kRoot};
  XmlExtensions::WriteMeta(root, data);
  // Turns a failed write into an exception, so it can't pass unnoticed.
  Files::WriteText(path, root.ToDocument()).ThrowIfFailed();
}

}  // namespace Quorrin::Configuration::Local::ConfigurationSerializer
