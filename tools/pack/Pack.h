#pragma once

#include <filesystem>

#include "pack/Package.h"
#include "pack/Problems.h"
#include "pack/Sources.h"

namespace qiluan {

struct PackOptions {
  std::filesystem::path content;
  std::filesystem::path cache;  ///< Keeps rendered pictures and sounds between runs; may be none.
  bool encipher = false;        ///< The bundles, under `CipherSettings::Current()`.
};

/// What the steps of one run of the packer share.
struct PackJob {
  /// Adds what is made under this name below the content folder, such as "theme/paper.png", to its feature's bundle.
  PackedAsset& AddAsset(const std::filesystem::path& name, const std::string& where);

  PackOptions options;
  Sources sources;
  Package package;
  Problems problems;
};

/// Packs the content, in memory. The classes that it names must be registered. Throws an error with a line for each
/// fault, which names its file and line.
Package Pack(const PackOptions& options);

}  // namespace qiluan
