#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "base/Error.h"
#include "base/TypeOf.h"

namespace qiluan::devserver {

/// The client's packed tables, each read on first use. The server may share a process with a client, so it reads
/// them here and never through the client's managers.
class Tables {
 public:
  /// `bundles` is the package's folder of asset bundles.
  explicit Tables(std::filesystem::path bundles) : bundles_(std::move(bundles)) {}

  /// The table in the file of that name (without folder and extension). Throws when there is none.
  template <class Config>
  const Config& Get(const std::string& name = TypeOf<Config>().name) {
    return *static_cast<const Config*>(Load(TypeOf<Config>(), name));
  }

  /// The first row whose `key` is `id`: `Row<QLPropDataConfig>(&QLPropData::Id, 2004)`. Throws when there is none.
  template <class Config, class Key>
  const auto& Row(Key key, int id) {
    const auto& rows = Get<Config>().DataMap;
    const auto row = std::ranges::find(rows, id, key);
    if (row == rows.end()) throw Error("{} has no row {}", TypeOf<Config>().name, id);
    return *row;
  }

  /// The bytes of any asset in the bundles; throws when there is none.
  std::string ReadAsset(const std::string& path) const;

 private:
  const void* Load(const Type& type, const std::string& name);

  std::filesystem::path bundles_;
  std::map<std::string, std::shared_ptr<void>> loaded_;
};

}  // namespace qiluan::devserver
