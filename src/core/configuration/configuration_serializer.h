#pragma once

#include <string_view>

#include "core/configuration/data_store.h"
#include "platform/storage/files.h"
#include "platform/storage/xml.h"

/// The entries of a store as the children `<Meta Key="..." Value="..."/>` of an element.
namespace XmlExtensions {

/// Throws `std::runtime_error` for any other child, and for one without a key. A missing value is empty.
void ReadMeta(const XmlElement& parent, Quorrin::Collections::IDataStore& store);
void WriteMeta(XmlElement& parent, const Quorrin::Collections::IReadOnlyDataStore& store);

}  // namespace XmlExtensions

/// The configuration document, whose root is `Configuration`. Every failure throws `std::runtime_error`.
namespace Quorrin::Configuration::Local::ConfigurationSerializer {

/// Empty when there is no such resource.
Collections::DataStore LoadFromResources(std::string_view path);
/// Empty when the root has another name.
Collections::DataStore Deserialize(std::string_view document);
void Serialize(const Collections::IReadOnlyDataStore& data, const FilePath& path);

}  // namespace Quorrin::Configuration::Local::ConfigurationSerializer
