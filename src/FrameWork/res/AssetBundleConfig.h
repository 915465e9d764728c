#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/Type.h"

namespace qiluan {

/// Where one asset is found.
struct ABBase {
  static void Annotate(Type& type) { type.StoreAsProperties(); }

  std::string Path;
  uint32_t Crc = 0;  ///< Of `Path`.
  std::string ABName;
  std::string AssetBame;                  ///< The asset's name inside its bundle.
  std::vector<std::string> ABDependsMap;  ///< The bundles it needs, in load order.
  DESCRIBE(ABBase, (), Path, Crc, ABName, AssetBame, ABDependsMap)
};

/// The list of every asset in the bundles, which the packer writes and the bundle manager reads.
struct AssetBundleConfig {
  static constexpr std::string_view BundleName = "assetbundleconfig";
  static constexpr std::string_view AssetName = "AssetbundleConfigBianry";

  static void Annotate(Type& type) { type.StoreAsProperties(); }

  std::vector<ABBase> ABList;
  DESCRIBE(AssetBundleConfig, (), ABList)
};

}  // namespace qiluan
