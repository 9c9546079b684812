#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quorrin::Collections {

using DataItems = std::vector<std::pair<std::string, std::string>>;

/// Texts by key. Keys are compared exactly.
class IReadOnlyDataStore {
 public:
  virtual ~IReadOnlyDataStore() = default;

  /// In the order in which the keys were first added.
  virtual const DataItems& Items() const = 0;
  virtual std::optional<std::string> TryGetValue(std::string_view key) const = 0;
};

class IDataStore : public IReadOnlyDataStore {
 public:
  /// Empty when the key is absent.
  virtual std::string Item(std::string_view key) const = 0;
  virtual void SetItem(std::string_view key, std::string value) = 0;
};

class DataStore final : public IDataStore {
 public:
  const DataItems& Items() const override { return meta; }
  std::optional<std::string> TryGetValue(std::string_view key) const override;
  std::string Item(std::string_view key) const override { return TryGetValue(key).value_or(""); }
  void SetItem(std::string_view key, std::string value) override;
  void Clear() { meta.clear(); }

 private:
  DataItems meta;
};

}  // namespace Quorrin::Collections
